/*
 * Tests the font loader and the FAQ menu parser on good, empty and incomplete configurations. The
 * font tests write theirs to a temporary file, while the menu tests name a module whose
 * configuration lies in the test resources. In both, an incomplete configuration has to throw
 * JsonException.
 */
#include <VarnelUtil/Utils/FAQMenuParser/MenuParser.h>
#include <VarnelUtil/Utils/FontsLoader/FontsLoader.h>

#include <CoreIface/JsonException.h>

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

class ConfigTest : public ::testing::Test
{
protected:
    // Each call truncates and rewrites the same file, so a path returned earlier leads to the
    // newest text. The file is closed, and so flushed, on return, before the loader opens it.
    std::string Write(const QByteArray& json)
    {
        const QString path = dir_.filePath("config.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
        return path.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(ConfigTest, ListedFontsAreRegisteredAndMissingOnesSkipped)
{
    // Fonts stay registered for the process: this test's own starts without them.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        const int before = QFontDatabase().families().size();
        EXPECT_TRUE(
            LoadFonts("VarnelUtil", Write(R"({"items": [{"name": "Missing.ttf"}, {"name": "Glyphless.ttf"}]})")));
        EXPECT_GT(QFontDatabase().families().size(), before) << "the font after the missing one is registered";

        // An empty list is valid, but a missing "items" or an item without "name" throws.
        EXPECT_TRUE(LoadFonts("VarnelUtil", Write(R"({"items": []})")));
        EXPECT_THROW(LoadFonts("VarnelUtil", Write(R"({"fonts": []})")), JsonException);
        EXPECT_THROW(LoadFonts("VarnelUtil", Write(R"({"items": [{"file": "a.ttf"}]})")), JsonException);
    });
}

TEST_F(ConfigTest, ShippedFontsLoadOnce)
{
    // Loading a second time has to be as harmless as the first, so both calls are checked for
    // exceptions.
    EXPECT_NO_THROW(LoadPathForFonts());
    EXPECT_NO_THROW(LoadPathForFonts());
}

class MenuParserTest : public ::testing::Test
{
protected:
    // The test resources hold one configuration per module.
    QMenu* Parse(const std::string& module)
    {
        // menu_ is set before the parser is built: when the constructor throws, a test can still
        // look at what reached the menu.
        menu_ = bar_.addMenu("FAQ");
        parser_ = std::make_unique<MenuParser>(menu_, module, nullptr);
        return menu_;
    }

    // Owns the menus. It is declared first and so destroyed last, after the parser that was given
    // a pointer to one of them.
    QMenuBar bar_;
    QMenu* menu_ = nullptr;
    std::unique_ptr<MenuParser> parser_;
};

TEST_F(MenuParserTest, EntriesCarryTitleLinkTagAndName)
{
    QMenu* menu = Parse("MenuEntries");

    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "How to crop");
    EXPECT_EQ(actions[0]->toolTip(), "How to crop");
    EXPECT_EQ(actions[0]->objectName(), "crop");
    EXPECT_EQ(actions[0]->property("linkTag").toString(), "CROP_URL");
    EXPECT_EQ(actions[0]->property("titleNotTranslated").toString(), "How to crop");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_FALSE(actions[2]->isSeparator()) << "a false separator is an entry";
    EXPECT_EQ(actions[2]->text(), "");
    EXPECT_EQ(actions[2]->property("linkTag").toString(), "");
    EXPECT_EQ(actions[3]->objectName(), "");
    EXPECT_TRUE(menu->menuAction()->isVisible());

    // Spoils the shown text, so that the check below passes only if UpdateMenuHeaders really sets
    // it again.
    actions[0]->setText("changed");
    parser_->UpdateMenuHeaders();
    EXPECT_EQ(actions[0]->text(), "How to crop") << "translated again from the stored title";
}

TEST_F(MenuParserTest, MenuWithoutEntriesIsHiddenAndSeparatorsKeepItVisible)
{
    EXPECT_FALSE(Parse("MenuEmpty")->menuAction()->isVisible());
    // Separators alone count as content, unlike an empty list.
    EXPECT_TRUE(Parse("MenuSeparators")->menuAction()->isVisible());
}

TEST_F(MenuParserTest, IncompleteEntriesThrowAndKeepEarlierOnes)
{
    EXPECT_THROW(Parse("MenuNoActions"), JsonException);
    EXPECT_THROW(Parse("MenuIncomplete"), JsonException);
    // Each Parse adds a fresh menu, so this looks only at the second one: its single action was
    // added before the parser threw.
    EXPECT_EQ(menu_->actions().size(), 1);
}

} // namespace
