#pragma once

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QColor;
class QTranslator;
class QWidget;

namespace Zantro::Testing {

// Looks at a tool panel as a user would, in the themes the build installs: the panel is shown
// offscreen under the theme's style sheet and its buttons, pictures and texts are checked.
// Needs the QApplication of QtTestApplication.
class PanelLook
{
public:
    // The installed themes, by folder name ("Dark", "Light").
    static std::vector<std::string> Themes();

    // Puts the program's style sheet of `theme` and the palette it gives on the application;
    // false when it is not installed.
    static bool ApplyTheme(const std::string& theme);

    // The contrast ratio of two colours, 1 to 21.
    static double Contrast(const QColor& a, const QColor& b);

    // Every fault of the shown panel under `theme`, one line each naming the widget: a button
    // with neither text nor picture, an icon button without an accessible name a reader could say
    // (empty or one glyph), an icon or style-sheet picture that does not load, a text
    // whose contrast with what is painted behind it is below 4.5:1.
    static QStringList Faults(QWidget& panel, const std::string& theme);

    // Brings the tool's tab forward in the editor window, as its button on the tool bar does, and
    // returns its panel once shown; null when it does not appear.
    static QWidget* ShowTool(QWidget& window, int toolId);

    // Faults in every installed theme, each line prefixed by the theme's name; the style sheet
    // is removed again afterwards.
    static QStringList FaultsInEveryTheme(QWidget& panel);

    // Every widget of the shown panel that a user cannot see whole: one that reaches past the
    // panel's sides, top or bottom or past a scroll area it stands in that does not scroll that
    // way, a button or one-line label whose text is wider than itself.
    static QStringList Overflows(QWidget& panel);

    // The locales the build has catalogues for ("de_DE", "ru_RU").
    static std::vector<std::string> Locales();

    // The build's catalogues of `locale` ("ru_RU"), installed until the result is destroyed;
    // null when the locale has none.
    static std::shared_ptr<QTranslator> SpeakLanguage(const std::string& locale);
};

} // namespace Zantro::Testing
