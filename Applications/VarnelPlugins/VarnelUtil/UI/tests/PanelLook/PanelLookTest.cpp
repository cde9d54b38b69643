// The panel look finds what a user would see as unfinished, and nothing on a finished panel.
#include "PanelLook.h"

#include <VarnelUtil/UI/IconButtonNames.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using Zantro::Testing::PanelLook;

namespace {

// One panel to build and the fault expected of it in each theme. The text is matched as a part of
// the line, so it can leave out details such as measured colours.
struct Case
{
    const char* what;
    // Receives an empty panel that already has a layout, and a folder for files the case needs on
    // disk.
    std::function<void(QWidget&, const QString& folder)> build;
    const char* fault; // empty: no fault expected
};

// The drawing uses currentColor, so the file itself fixes no colour. The QFile closes when the
// function returns, so the icon is complete on disk before anyone loads it.
QString WriteIcon(const QString& folder)
{
    const QString path = folder + "/icon.svg";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">)"
               R"(<path d="M4 4h16v16H4z" fill="none" stroke="currentColor" stroke-width="1.5"/></svg>)");
    return path;
}

template <class Widget>
Widget* Add(QWidget& panel, const char* name)
{
    // The panel owns the widget as its parent. It must have its layout set beforehand, since the
    // widget is added to it without a check.
    auto* widget = new Widget(&panel);
    widget->setObjectName(name);
    panel.layout()->addWidget(widget);
    return widget;
}

// The colour painted most in the picture, and the one that stands out from it most: the ground
// and the ink of a text.
std::pair<QColor, QColor> GroundAndInk(const QImage& picture)
{
    // Needs a picture with at least one pixel, because the largest count is dereferenced
    // unchecked.
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    const QColor ground =
        QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    // Starts at the ground, with a contrast of 1, and moves to each colour that stands out more.
    // Smoothed edges lie between ground and ink, so the extreme is the nearest to the true ink. A
    // picture of one colour returns it twice, which fails a contrast check instead of passing it.
    QColor ink = ground;
    for (const auto& [colour, count] : counts)
        if (PanelLook::Contrast(QColor::fromRgb(colour), ground) > PanelLook::Contrast(ink, ground))
            ink = QColor::fromRgb(colour);
    return {ground, ink};
}

} // namespace

TEST(PanelLook, NamesWhatLooksUnfinishedInEveryTheme)
{
    // The exact list and its order matter below: two faults are expected per case, the first from
    // Dark and the second from Light.
    ASSERT_EQ(PanelLook::Themes(), (std::vector<std::string>{"Dark", "Light"}));
    // As in the editor's window: icon buttons take their names from their tips.
    Zantro::Varnel::IconButtonNames::Install();
    const Case cases[] = {
        {"a text button and a drawn icon",
         [](QWidget& panel, const QString& folder) {
             Add<QPushButton>(panel, "apply")->setText("Apply");
             auto* turn = Add<QToolButton>(panel, "turn");
             Zantro::Varnel::ThemeIcon::Apply(turn, WriteIcon(folder));
             turn->setToolTip("Turn left");
         },
         ""},
        {"an icon button without a tip",
         [](QWidget& panel, const QString& folder) {
             // No tooltip is set, so there is nothing to take a name from and the accessible name
             // stays empty.
             Zantro::Varnel::ThemeIcon::Apply(Add<QToolButton>(panel, "turn"), WriteIcon(folder));
         },
         "QToolButton \"turn\": no accessible name (\"\")"},
        {"a glyph button named by its glyph",
         [](QWidget& panel, const QString&) {
             // The text keeps the button from counting as blank, but a name of one character is no
             // word a reader could say, so the name check reports it.
             auto* next = Add<QPushButton>(panel, "next");
             next->setText(">");
             next->setAccessibleName(">");
         },
         "QPushButton \"next\": no accessible name (\">\")"},
        {"a blank button", [](QWidget& panel, const QString&) { Add<QToolButton>(panel, "blank"); },
         "QToolButton \"blank\": neither text nor icon"},
        {"a hidden blank button", [](QWidget& panel, const QString&) { Add<QToolButton>(panel, "blank")->hide(); }, ""},
        {"a picture that is not there",
         [](QWidget& panel, const QString&) {
             // The url in its sheet counts as a face and the tip supplies a name, which leaves the
             // missing file as the single fault. The #tile rule is searched because the button
             // bears that name.
             auto* tile = Add<QToolButton>(panel, "tile");
             tile->setStyleSheet("#tile { background-image: url(:/nothing/here.png); }");
             tile->setToolTip("Sepia");
         },
         "the picture :/nothing/here.png does not load"},
        {"grey on grey",
         [](QWidget& panel, const QString&) {
             // The label's own sheet sets both colours, so the result is the same in either theme:
             // about 1.2:1, far below 4.5:1.
             auto* label = Add<QLabel>(panel, "faint");
             label->setText("Opacity");
             label->setStyleSheet("QLabel { color: #8a8a8a; background-color: #7a7a7a; }");
         },
         "QLabel \"faint\": \"Opacity\""},
    };
    for (const Case& c : cases) {
        // Declared before the panel and so destroyed after it: the icon file stays on disk as long
        // as the widgets that use it.
        QTemporaryDir folder;
        QWidget panel;
        panel.setLayout(new QVBoxLayout);
        panel.resize(200, 200);
        c.build(panel, folder.path());
        const QStringList faults = PanelLook::FaultsInEveryTheme(panel);
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join('\n').toStdString();
            continue;
        }
        // Exactly one fault per theme: a second, unplanned fault in a case fails here too. ASSERT
        // also guards the two index accesses below.
        ASSERT_EQ(faults.size(), 2) << c.what << ": " << faults.join('\n').toStdString();
        EXPECT_TRUE(faults[0].startsWith("Dark: ") && faults[0].contains(c.fault)) << faults[0].toStdString();
        EXPECT_TRUE(faults[1].startsWith("Light: ") && faults[1].contains(c.fault)) << faults[1].toStdString();
    }
}

// What Qt paints from the palette rather than from a rule of the sheet: a link in a dialog's text,
// the column headers of a list in a dialog.
TEST(PanelLook, LinksAndColumnHeadersReadInEveryTheme)
{
    // The dialog is built anew after each theme is applied, so its widgets start out with that
    // theme's sheet and palette.
    for (const std::string& theme : PanelLook::Themes()) {
        ASSERT_TRUE(PanelLook::ApplyTheme(theme)) << theme;
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        // The markup makes this rich text, which PanelLook::Faults passes over; the link's
        // contrast is therefore measured here by hand.
        auto* link = new QLabel(QStringLiteral("Remove all <a href=\"#\">metadata</a>"), &dialog);
        auto* list = new QTreeWidget(&dialog);
        list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date Modified")});
        layout->addWidget(link);
        layout->addWidget(list);
        dialog.resize(300, 200);
        dialog.show();
        QApplication::processEvents();

        const QColor ground = GroundAndInk(dialog.grab().toImage()).first;
        // Read from the palette, as the link role is what Qt colours an anchor with when the text
        // gives no colour of its own.
        const QColor linkColour = link->palette().color(QPalette::Active, QPalette::Link);
        EXPECT_GE(PanelLook::Contrast(linkColour, ground), 4.5)
            << theme << ": a link in " << linkColour.name().toStdString() << " on " << ground.name().toStdString();

        // The header is measured from its pixels, so the check covers what is really painted,
        // whether a sheet rule or the palette decided it.
        const auto [section, ink] = GroundAndInk(list->header()->grab().toImage());
        EXPECT_GE(PanelLook::Contrast(ink, section), 4.5)
            << theme << ": a column header in " << ink.name().toStdString() << " on " << section.name().toStdString();
    }
    qApp->setStyleSheet(QString());
}

// A control below the panel's bottom is out of sight, unless it stands in a scroll area that
// scrolls down to it.
TEST(PanelLook, NamesAControlBelowThePanelUnlessItsScrollAreaScrollsThere)
{
    // The panel shows rows 0 to 99 and the button starts around row 200 of a content 300 px high,
    // so it is out of sight in both runs; only the scroll policy decides whether that is a fault.
    for (const bool scrolls : {false, true}) {
        SCOPED_TRACE(scrolls);
        QWidget panel;
        panel.resize(120, 100);
        auto* area = new QScrollArea(&panel);
        area->setGeometry(0, 0, 120, 100);
        // Kept off in both runs so that the vertical policy is the one thing that changes.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->resize(100, 300);
        auto* low = new QPushButton(QStringLiteral("OK"), content);
        low->setObjectName("low");
        low->setGeometry(10, 200, 60, 30);
        area->setWidget(content);
        const QStringList overflows = PanelLook::Overflows(panel);
        // The tall content widget overflows as well when scrolling is off, so the lines are
        // narrowed to the button by name before counting.
        const bool named = overflows.filter(QStringLiteral("\"low\": reaches")).size() == 1;
        EXPECT_EQ(named, !scrolls) << overflows.join('\n').toStdString();
    }
}
