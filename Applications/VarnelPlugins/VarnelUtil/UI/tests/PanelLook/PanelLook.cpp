/*
 * Renders a widget panel under an installed theme and reports, as lines of text, what a user could
 * not read, recognise or see whole. Faults applies the theme first, then shows the panel and
 * paints it into one image; the contrast checks sample that image, while the button and picture
 * checks look at the widgets and style sheets themselves. Overflows skips the theme step and
 * compares geometry and text widths under whatever style and language are in force. Style sheet,
 * palette and translators belong to the application, so setting them reaches other widgets too,
 * and FaultsInEveryTheme clears the sheet when it is done.
 */
#include "PanelLook.h"

#include <Application/LookAndFeelManager.h>
#include <VarnelUtil/UI/IconButtonNames.h>
#include <ZQtUtil/StyledPalette.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace Zantro::Testing {

namespace {

// Gives the class and object name, such as QToolButton "turn", which opens the fault lines about a
// widget; the tests match on this form.
QString Name(const QWidget& widget)
{
    const QString name = widget.objectName();
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()),
             name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

bool Loads(const QString& path)
{
    if (!QFile::exists(path))
        return false;
    // An SVG is judged by rendering it at 16 px, other formats by whether an image reader
    // recognises the content, which does not decode the whole picture.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return !QIcon(path).pixmap(16).isNull();
    return QImageReader(path).canRead();
}

// Turns the inside of a url(...) into a path QFile can open: quotes go first, then "qrc:/a.png"
// becomes ":/a.png" because mid(3) keeps the colon. Other paths pass through unchanged.
QString ResourcePath(QString url)
{
    url = url.trimmed();
    if (url.startsWith('"') || url.startsWith('\''))
        url = url.mid(1, url.size() - 2);
    if (url.startsWith(QLatin1String("qrc:")))
        url = url.mid(3);
    return url;
}

// The pictures a style sheet names for the panel: those of rules about one of its widgets by
// name, and those of rules by type only; pictures of other windows' widgets are their business.
QStringList PicturesFor(const QString& sheet, const QSet<QString>& names)
{
    // Group 1 is the selector, group 2 the declarations between the braces; text that stands
    // outside a braced rule yields no match.
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^{}]*)\\}"));
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    static const QRegularExpression id(QStringLiteral("#([A-Za-z0-9_]+)"));
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList pictures;
    QString text = sheet;
    // Comments go before the rules are matched, otherwise a brace or url inside one would be read
    // as part of a rule.
    text.remove(comment);
    for (auto rules = rule.globalMatch(text); rules.hasNext();) {
        const auto match = rules.next();
        // A selector without any #name applies by type and counts for every panel; one with names
        // counts as soon as a single one of them is in the panel, so "#tile, #other" concerns a
        // panel that has just "tile".
        bool concerned = true;
        auto ids = id.globalMatch(match.captured(1));
        if (ids.hasNext()) {
            concerned = false;
            // The lookup stands left of the || on purpose: it advances the iterator, and with the
            // operands swapped a first hit would skip next() and the loop would never end.
            while (ids.hasNext())
                concerned = names.contains(ids.next().captured(1)) || concerned;
        }
        if (!concerned)
            continue;
        for (auto urls = url.globalMatch(match.captured(2)); urls.hasNext();)
            pictures << ResourcePath(urls.next().captured(1));
    }
    return pictures;
}

// Relative luminance as WCAG defines it, 0 for black to 1 for white: each sRGB channel is made
// linear, then weighted by how bright the eye finds it.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter, since the lighter one goes on top. Black and white
// give 1.05 / 0.05 = 21, two equal colours give 1.
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most often painted inside the rectangle: what the text stands on.
QColor Behind(const QImage& image, const QRect& rect)
{
    std::map<QRgb, int> counts;
    const QRect inside = rect.intersected(image.rect());
    // Forcing the alpha bits on lets pixels that differ in alpha alone count as one colour.
    // Background normally covers more pixels than the strokes of a text, so the highest count is
    // the ground.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    // A rectangle wholly outside the image has no pixels; the invalid colour tells CheckText to
    // skip the comparison.
    if (counts.empty())
        return QColor();
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first);
}

// What the theme paints behind everything: the program's main window.
QColor MainWindowColour()
{
    // The window is never shown: grab() renders it under the style sheet in force, so the theme
    // has to be applied before this is called.
    QMainWindow main;
    main.resize(8, 8);
    return main.grab().toImage().pixelColor(4, 4);
}

// isVisibleTo asks whether the widget is hidden within the panel, whatever the state of the
// panel's own window; a widget without area counts as not shown.
bool Shown(const QWidget& widget, const QWidget& panel)
{
    return widget.isVisibleTo(&panel) && widget.width() > 0 && widget.height() > 0;
}

// A button that paints its own face (thumbnails, the chosen alternative's picture) shows more in
// its middle than the flat fill of a blank one; the frame's shaded corners are left out.
bool PaintsPicture(QWidget& button)
{
    const QImage face = button.grab().toImage();
    // Keeps the middle half in each direction: a face of 40 x 24 px is read from 10 to 29 across
    // and 6 to 17 down.
    const QRect middle =
        face.rect().adjusted(face.width() / 4, face.height() / 4, -face.width() / 4, -face.height() / 4);
    QSet<QRgb> colours;
    // Both loops stop at the fifth distinct colour, which already settles the answer.
    for (int y = middle.top(); y <= middle.bottom() && colours.size() <= 4; ++y)
        for (int x = middle.left(); x <= middle.right() && colours.size() <= 4; ++x)
            colours.insert(face.pixel(x, y));
    return colours.size() > 4;
}

// A push or tool button shows its purpose by text or picture; a check box has its indicator.
void CheckButton(QAbstractButton& button, QStringList& faults)
{
    if (!qobject_cast<const QPushButton*>(&button) && !qobject_cast<const QToolButton*>(&button))
        return;
    const QIcon icon = button.icon();
    const bool hasIcon = !icon.isNull();
    // A QIcon can be non-null and still yield no pixmap, for instance when its file is missing, so
    // the pixmap is what gets tested, at 16 px or more.
    if (hasIcon && icon.pixmap(std::max(16, button.iconSize().height())).isNull())
        faults << Name(button) + QStringLiteral(": its icon does not load");
    // What its own style sheet paints counts as its face: a preset tile's picture, a swatch's colour.
    const QString sheet = button.styleSheet();
    const bool hasPicture = sheet.contains(QLatin1String("url(")) || sheet.contains(QLatin1String("background-color"));
    // PaintsPicture comes last because it renders the button and reads its pixels; the cheaper
    // tests usually settle the matter. The else below means a blank button is reported once, not
    // also for its missing name.
    if (!hasIcon && !hasPicture && button.text().trimmed().isEmpty() && !PaintsPicture(button))
        faults << Name(button) + QStringLiteral(": neither text nor icon");
    // A reader says a button that shows no word by its accessible name alone.
    else if (Varnel::IconButtonNames::IsIconButton(button) && button.accessibleName().trimmed().size() <= 1)
        faults << Name(button) + QStringLiteral(": no accessible name (\"%1\")").arg(button.accessibleName());
}

void CheckText(const QWidget& widget, const QString& text, QPalette::ColorRole role, const QImage& shot,
               const QWidget& panel, QStringList& faults)
{
    // Disabled texts are meant to recede; a widget of another window is not in the picture.
    if (text.trimmed().isEmpty() || !widget.isEnabled() || widget.window() != panel.window())
        return;
    // The image has the panel's top left corner as its origin, so panel coordinates index it
    // directly.
    const QRect rect(widget.mapTo(&panel, QPoint(0, 0)), widget.size());
    const QColor background = Behind(shot, rect);
    // The text colour is taken from the palette, not from pixels, because smoothed glyph edges
    // blend it with the ground.
    const QColor foreground = widget.palette().color(QPalette::Active, role);
    // WCAG asks 4.5:1 for normal text. #8a8a8a on #7a7a7a has luminances of about 0.254 and 0.195,
    // so 0.304 / 0.245 gives 1.2 and is reported.
    if (background.isValid() && Contrast(foreground, background) < 4.5)
        faults << Name(widget) + QStringLiteral(": \"%1\" in %2 on %3 reads at %4:1")
                                     .arg(text, foreground.name(), background.name())
                                     .arg(Contrast(foreground, background), 0, 'f', 1);
}

// The room a widget has along one axis: the panel, narrowed by each scroll area it stands in that
// does not scroll that way; nothing when one of them does, since the user can scroll there.
std::optional<QRect> Room(const QWidget& widget, const QWidget& panel, Qt::Orientation axis)
{
    QRect room = panel.rect();
    // Climbs from the widget to the panel, so the widget must be the panel or one of its
    // descendants; the walk has no other end.
    for (const QWidget* up = &widget; up != &panel; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        // Only what stands inside a viewport is clipped by it. A scroll area's own scroll bars and
        // the viewport itself are not measured against that area.
        if (!area || area->viewport() != up || up == &widget)
            continue;
        const Qt::ScrollBarPolicy policy =
            axis == Qt::Horizontal ? area->horizontalScrollBarPolicy() : area->verticalScrollBarPolicy();
        // As-needed counts as scrollable, too. One such area at any depth is enough to give up the
        // limit for this axis.
        if (policy != Qt::ScrollBarAlwaysOff)
            return std::nullopt;
        // The viewport is mapped to panel coordinates before intersecting, so nested areas can
        // narrow the room step by step.
        room &= QRect(up->mapTo(&panel, QPoint(0, 0)), up->size());
    }
    return room;
}

// The one-line text a widget shows and the width it has for it; no text when it wraps or is
// drawn beside a picture.
std::optional<std::pair<QString, int>> ShownText(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A '<' is taken as a sign of rich text, whose source is longer than what is painted;
        // wrapped or multi-line text has no single width to compare.
        if (label->wordWrap() || label->text().contains('<') || label->text().contains('\n'))
            return std::nullopt;
        return std::make_pair(label->text(), label->contentsRect().width());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    // Check boxes and radio buttons drop out here: part of their width goes to the indicator, so
    // the plain comparison would not fit them.
    if (!button || (!qobject_cast<const QPushButton*>(button) && !qobject_cast<const QToolButton*>(button)))
        return std::nullopt;
    const auto* tool = qobject_cast<const QToolButton*>(button);
    if (!button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextOnly))
        return std::nullopt;
    QString text = button->text();
    // Drops the mnemonic marks, which take no width: "&Open" becomes "Open", and "A && B" becomes
    // "A & B" because the first of two ampersands is kept.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return std::make_pair(text, button->contentsRect().width());
}

} // namespace

std::vector<std::string> PanelLook::Themes()
{
    // QDir sorts by name unless told otherwise, so the themes come in a stable order; a missing
    // folder gives an empty list.
    std::vector<std::string> themes;
    for (const QString& name :
         QDir(QStringLiteral(SOLVARI_RUNTIME_DIR "/resources/themes")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        themes.push_back(name.toStdString());
    return themes;
}

bool PanelLook::ApplyTheme(const std::string& theme)
{
    // Created on the first call and kept, so later calls switch the theme on the same manager.
    static std::unique_ptr<App::LookAndFeelManager> manager;
    if (!manager)
        manager = std::make_unique<App::LookAndFeelManager>(ioPath(SOLVARI_RUNTIME_DIR), "ThemeName",
                                                            std::list<std::string>{});
    manager->SetTheme(theme);
    // The manager's current theme tells whether the switch took effect. On a mismatch the
    // application's sheet and palette stay as they were.
    if (manager->GetCurrentTheme() != theme)
        return false;
    qApp->setStyleSheet(QString::fromStdString(manager->GetUnitedStylesheet()));
    // The palette roles the sheet gives, as the program installs them at its start.
    Util::StyledPalette palette;
    // Polishing has to come after setStyleSheet, so that this widget meets the new sheet; it is
    // needed for no longer than that.
    palette.ensurePolished();
    return true;
}

double PanelLook::Contrast(const QColor& a, const QColor& b)
{
    // The qualified name reaches the free function; a plain Contrast would find this member and
    // call itself without end.
    return Zantro::Testing::Contrast(a, b);
}

QStringList PanelLook::Faults(QWidget& panel, const std::string& theme)
{
    // An uninstalled theme is itself returned as a fault line, so a caller cannot take it for a
    // clean result.
    if (!ApplyTheme(theme))
        return {QStringLiteral("the theme \"%1\" is not installed").arg(QString::fromStdString(theme))};

    // A panel of a window is looked at where it is; a lone one is shown for the look.
    const bool shownHere = !panel.isVisible();
    if (shownHere)
        panel.show();
    // Handling one batch of events can post further layout and paint events, so several passes let
    // the panel settle before it is painted.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // The panel as it stands in the program: on what its ancestors paint, over the main window.
    QWidget& window = *panel.window();
    QImage shot(panel.size(), QImage::Format_ARGB32);
    shot.fill(MainWindowColour());
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&shot);
        // Rendering from the window brings in what the panel's ancestors paint. DrawChildren
        // leaves out the window's own background, so the main window colour shows where nothing is
        // painted, and the region puts the panel's corner at the image's origin.
        window.render(&painter, QPoint(), QRegion(QRect(panel.mapTo(&window, QPoint(0, 0)), panel.size())),
                      QWidget::DrawChildren);
    }

    QStringList faults;
    QSet<QString> names;
    // findChildren leaves out the panel itself, so it is added to have its name, style sheet and
    // text looked at as well.
    QList<QWidget*> widgets = panel.findChildren<QWidget*>();
    widgets.prepend(&panel);
    for (const QWidget* widget : widgets)
        names.insert(widget->objectName());
    QStringList pictures = PicturesFor(qApp->styleSheet(), names);
    for (QWidget* widget : widgets) {
        // Collected before the visibility test: a missing picture is reported even when the widget
        // that names it is hidden at the moment.
        pictures << PicturesFor(widget->styleSheet(), names);
        if (!Shown(*widget, panel))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            CheckButton(*button, faults);
            const auto* tool = qobject_cast<const QToolButton*>(button);
            // Such a button does not paint its text, so there is no contrast to judge.
            const bool iconOnly = tool && !tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
            if (!iconOnly)
                CheckText(*button, button->text(), QPalette::ButtonText, shot, panel, faults);
        } else if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->text().contains('<')) {
            CheckText(*label, label->text(), QPalette::WindowText, shot, panel, faults);
        }
    }
    // Several sheets or rules may name the same picture; it is reported once.
    pictures.removeDuplicates();
    for (const QString& picture : pictures)
        if (!Loads(picture))
            faults << QStringLiteral("the picture %1 does not load").arg(picture);
    if (shownHere)
        panel.hide();
    return faults;
}

QWidget* PanelLook::ShowTool(QWidget& window, int toolId)
{
    QStackedWidget* tabs = nullptr;
    // The tools widget is found by class name and its method called by name, which spares this
    // code the widget's header.
    for (QWidget* child : window.findChildren<QWidget*>())
        if (qstrcmp(child->metaObject()->className(), "Zantro::Varnel::ToolsWidget") == 0) {
            tabs = child->findChild<QStackedWidget*>(QStringLiteral("toolsTabs"));
            QMetaObject::invokeMethod(child, "SetCurrentIndex", Q_ARG(int, toolId));
        }
    QElapsedTimer clock;
    clock.start();
    // The panel may appear some time after the call, so events are run for up to 10 seconds until
    // the current tab is visible. Without the tabs the loop is skipped and the result is null.
    while (tabs && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (QWidget* panel = tabs->currentWidget(); panel && panel->isVisible()) {
            // A visible panel may still have layout and paint work queued; these passes work it
            // off before the caller looks at it.
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents();
            return panel;
        }
    }
    return nullptr;
}

QStringList PanelLook::FaultsInEveryTheme(QWidget& panel)
{
    QStringList faults;
    for (const std::string& theme : Themes())
        for (const QString& fault : Faults(panel, theme))
            faults << QString::fromStdString(theme) + QStringLiteral(": ") + fault;
    // Without this the last theme would stay on the application for whatever runs next.
    qApp->setStyleSheet(QString());
    return faults;
}

QStringList PanelLook::Overflows(QWidget& panel)
{
    const bool shownHere = !panel.isVisible();
    if (shownHere)
        panel.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QStringList faults;
    // The panel itself is not in the list: its size is the yardstick, not something to check.
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        if (!Shown(*widget, panel))
            continue;
        const QRect rect(widget->mapTo(&panel, QPoint(0, 0)), widget->size());
        // Across, then down: the widget's first and last pixel against its room's.
        std::optional<QRect> across;
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            const std::optional<QRect> room = Room(*widget, panel, axis);
            const bool sideways = axis == Qt::Horizontal;
            if (sideways)
                across = room;
            if (!room)
                continue;
            // QRect's right() and bottom() are the last pixel inside, so both ends are inclusive:
            // a widget 120 px wide at x = 0 spans 0..119 and just fits a panel of 120.
            const auto span = [sideways](const QRect& r) {
                return sideways ? std::make_pair(r.left(), r.right()) : std::make_pair(r.top(), r.bottom());
            };
            const auto [first, last] = span(rect);
            const auto [roomFirst, roomLast] = span(*room);
            if (first < roomFirst || last > roomLast)
                faults << Name(*widget) + (sideways ? QStringLiteral(": spans %1..%2 in a room of %3..%4")
                                                    : QStringLiteral(": reaches %1..%2 down in a room of %3..%4"))
                                              .arg(first)
                                              .arg(last)
                                              .arg(roomFirst)
                                              .arg(roomLast);
        }
        if (!across)
            continue;
        if (const auto text = ShownText(*widget); text && !text->first.trimmed().isEmpty()) {
            // Measured in the widget's own font; a text exactly as wide as its room still fits.
            const int needed = widget->fontMetrics().horizontalAdvance(text->first);
            if (needed > text->second)
                faults << Name(*widget) + QStringLiteral(": \"%1\" needs %2 px and has %3")
                                              .arg(text->first)
                                              .arg(needed)
                                              .arg(text->second);
        }
    }
    if (shownHere)
        panel.hide();
    return faults;
}

std::vector<std::string> PanelLook::Locales()
{
    std::vector<std::string> locales;
    for (const QString& name :
         QDir(QStringLiteral(SOLVARI_RUNTIME_DIR "/resources/locales")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        locales.push_back(name.toStdString());
    return locales;
}

std::shared_ptr<QTranslator> PanelLook::SpeakLanguage(const std::string& locale)
{
    const QString folder = QStringLiteral(SOLVARI_RUNTIME_DIR "/resources/locales/") + QString::fromStdString(locale);
    // The deleter ties the language to the pointer's lifetime: when the last copy goes, the
    // translator is uninstalled and deleted. A caller must hold the result as long as the texts
    // should stay translated.
    auto translator = std::shared_ptr<QTranslator>(new QTranslator(), [](QTranslator* gone) {
        QCoreApplication::removeTranslator(gone);
        delete gone;
    });
    // For "ru_RU" this looks for Varnel_ru_RU in the folder ru_RU; load() tries the .qm suffix by
    // itself. On failure the translator is deleted without ever having been installed.
    if (!translator->load(QStringLiteral("Varnel_") + QString::fromStdString(locale), folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace Zantro::Testing
