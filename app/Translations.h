// The player's language: the game's catalogue and Qt's own (the words on
// Qt's dialog buttons), chosen from the languages the desktop asks for.
//
// QLocale::system().uiLanguages() lists them, most wanted first; on Linux it
// follows LANGUAGE (with its fallbacks, "de_AT:fr") and then LC_ALL,
// LC_MESSAGES and LANG. The first language the game has a catalogue for is
// used; a language it lacks falls back to English. English has a catalogue
// too, holding only the plural forms of the messages with a count in them
// ("You won 1 bonus turn"). The game's catalogues are built into the
// program (resources under :/i18n); Qt's come from Qt's own translations
// folder, where the distribution installs them.
//
// Catalogues are loaded before the application object exists, so that even
// --help and the first error can speak the player's language; translate()
// reads them then. Once the application object is made, install() puts them
// in force for tr() and QCoreApplication::translate().
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace app {

class Translations {
public:
    // Loads the catalogues for the first of languages that has one.
    explicit Translations(const QStringList& languages);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The languages the desktop asks for.
    static QStringList desktopLanguages();

    // The language of the game's catalogue in use, such as "de" or "pt_BR".
    QString language() const { return m_language; }

    // Puts the catalogues in force; needs the application object.
    void install();

    // source in context, in the player's language, before the application
    // object exists (and after): the game's catalogue, then Qt's.
    static QString translate(const char* context, const char* source);

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_game;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace app
