// store_localizer: writes the desktop entry and the AppStream metainfo with
// each catalogue's translation beside every English text that has one.
//
//     store_localizer DESKTOP_IN DESKTOP_OUT METAINFO_IN METAINFO_OUT CATALOGUE.qm ...
//
// A catalogue named quorvels_<language>.qm gives the translations for
// <language>. In the desktop entry, a Name, GenericName, Comment or Keywords
// line is followed by one Key[<language>]= line a language; in the metainfo,
// the summary and each paragraph and item of the description are followed by
// one copy a language, with xml:lang set. A translation the same as the
// English is left out, as the English stands for it. Any other text is
// copied as it stands.
#include "packaging/localize/StoreTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Catalogue {
    QString language;
    std::unique_ptr<QTranslator> translator;
};

bool isStoreText(const char* context, const QString& text) {
    for (const packaging::StoreText& entry : packaging::kStoreTexts) {
        if (qstrcmp(entry.context, context) == 0 && text == QLatin1String(entry.source)) {
            return true;
        }
    }
    return false;
}

// The translations of text, by language; none for a text that is not one of
// the store's.
std::vector<std::pair<QString, QString>> translationsOf(const std::vector<Catalogue>& catalogues,
                                                        const char* context, const QString& text) {
    std::vector<std::pair<QString, QString>> found;
    if (!isStoreText(context, text)) {
        return found;
    }
    const QByteArray source = text.toUtf8();
    for (const Catalogue& catalogue : catalogues) {
        const QString translation = catalogue.translator->translate(context, source.constData());
        if (!translation.isEmpty() && translation != text) {
            found.emplace_back(catalogue.language, translation);
        }
    }
    return found;
}

QString localizeDesktopEntry(const QString& entry, const std::vector<Catalogue>& catalogues) {
    static const QRegularExpression translatable(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    QString out;
    for (const QString& line : entry.split(u'\n')) {
        out += line + u'\n';
        const QRegularExpressionMatch match = translatable.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        for (const auto& [language, text] :
             translationsOf(catalogues, "DesktopEntry", match.captured(2))) {
            out += QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), language, text);
        }
    }
    out.chop(1); // the split's last, empty line
    return out;
}

// The metainfo's summary, and the description's paragraphs and items, each
// of which may run over several lines.
QString localizeMetainfo(const QString& metainfo, const std::vector<Catalogue>& catalogues) {
    static const QRegularExpression element(QStringLiteral("^( *)<(summary|p|li)>(.*?)</\\2>$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QString out;
    QString pending; // the lines of an element not closed yet
    for (const QString& line : metainfo.split(u'\n')) {
        if (pending.isEmpty() &&
            !QRegularExpression(QStringLiteral("^ *<(summary|p|li)>")).match(line).hasMatch()) {
            out += line + u'\n';
            continue;
        }
        pending += line + u'\n';
        const QRegularExpressionMatch match = element.match(pending.chopped(1));
        if (!match.hasMatch()) {
            continue;
        }
        out += pending;
        pending.clear();
        const QString indent = match.captured(1);
        const QString tag = match.captured(2);
        const QString text = match.captured(3).replace(space, QStringLiteral(" ")).trimmed();
        for (const auto& [language, translation] : translationsOf(catalogues, "AppStream", text)) {
            out += QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>\n")
                       .arg(indent, tag, language, translation.toHtmlEscaped());
        }
    }
    out += pending;
    out.chop(1);
    return out;
}

bool rewrite(const QString& in, const QString& out,
             QString (*localize)(const QString&, const std::vector<Catalogue>&),
             const std::vector<Catalogue>& catalogues) {
    QFile source(in);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "store_localizer: cannot read %s\n", qPrintable(in));
        return false;
    }
    const QString text = localize(QString::fromUtf8(source.readAll()), catalogues);
    QFile target(out);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        target.write(text.toUtf8()) < 0 || !target.flush()) {
        std::fprintf(stderr, "store_localizer: cannot write %s\n", qPrintable(out));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: store_localizer DESKTOP_IN DESKTOP_OUT METAINFO_IN "
                             "METAINFO_OUT CATALOGUE.qm ...\n");
        return 2;
    }
    std::vector<Catalogue> catalogues;
    for (int i = 5; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QString language = QFileInfo(path).completeBaseName().section(u'_', 1);
        auto translator = std::make_unique<QTranslator>();
        if (language.isEmpty() || !translator->load(path)) {
            std::fprintf(stderr, "store_localizer: %s is not a catalogue quorvels_<language>.qm\n",
                         argv[i]);
            return 1;
        }
        catalogues.push_back({language, std::move(translator)});
    }
    const bool written = rewrite(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                 localizeDesktopEntry, catalogues) &&
                         rewrite(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                                 localizeMetainfo, catalogues);
    return written ? 0 : 1;
}
