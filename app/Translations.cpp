#include "app/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

namespace {

// The catalogues loaded in this process, for translate() before the
// application object has them.
QTranslator* loadedGame = nullptr;
QTranslator* loadedQt = nullptr;

constexpr auto kGameCatalogues = ":/i18n";

// "de-AT" as uiLanguages() writes it, "de_AT" as catalogues are named.
QString catalogueName(const QString& language) {
    QString name = language;
    name.replace(u'-', u'_');
    return name;
}

// The language and its fallbacks, most precise first: "pt_BR", "pt".
QStringList withFallbacks(const QStringList& languages) {
    QStringList tried;
    for (const QString& language : languages) {
        QString name = catalogueName(language);
        while (!name.isEmpty()) {
            if (!tried.contains(name)) {
                tried << name;
            }
            const qsizetype cut = name.lastIndexOf(u'_');
            name = cut > 0 ? name.left(cut) : QString();
        }
    }
    return tried;
}

} // namespace

Translations::Translations(const QStringList& languages)
    : m_game(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>()) {
    // English is looked for in its turn ("de:en:fr" stops at English), and
    // last of all.
    QStringList tried = withFallbacks(languages);
    tried << QStringLiteral("en");
    for (const QString& name : tried) {
        // Only the catalogue of exactly this name: QTranslator's own
        // fallbacks would take "de" for "de_AT" and hide which was found.
        const QString catalogue = QLatin1String(kGameCatalogues) + QStringLiteral("/quorvels_") +
                                  name + QStringLiteral(".qm");
        if (QFile::exists(catalogue) && m_game->load(catalogue)) {
            m_language = name;
            break;
        }
    }
    if (m_language != QLatin1String("en")) {
        // Qt's catalogue for the same language; a missing one leaves Qt's
        // own few words in English, as the game's would be without its own.
        (void)m_qt->load(QStringLiteral("qtbase_") + m_language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    loadedGame = m_game.get();
    loadedQt = m_qt.get();
}

Translations::~Translations() {
    if (loadedGame == m_game.get()) {
        loadedGame = nullptr;
        loadedQt = nullptr;
    }
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(m_qt.get());
        QCoreApplication::removeTranslator(m_game.get());
    }
}

QStringList Translations::desktopLanguages() {
    return QLocale::system().uiLanguages();
}

void Translations::install() {
    if (!m_qt->isEmpty()) {
        QCoreApplication::installTranslator(m_qt.get());
    }
    if (!m_game->isEmpty()) {
        QCoreApplication::installTranslator(m_game.get());
    }
}

QString Translations::translate(const char* context, const char* source) {
    for (const QTranslator* catalogue : {loadedGame, loadedQt}) {
        if (catalogue) {
            const QString text = catalogue->translate(context, source);
            if (!text.isEmpty()) {
                return text;
            }
        }
    }
    return QCoreApplication::translate(context, source);
}

} // namespace app
