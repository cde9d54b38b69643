#pragma once

#include <QStringList>

#include <string>
#include <vector>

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
};

} // namespace Zantro::Testing
