// The irregular entries of the framework's constant tables.
#include <VarnelUtil/DrawingTools/Constants/ApplicationSettingsKeys.h>
#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/Constants/ErrorMessages.h>
#include <VarnelUtil/DrawingTools/Constants/HotkeyConstants.h>
#include <VarnelUtil/DrawingTools/UIDefaultValue.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

namespace Zantro::Varnel::Test {
namespace {

// The first five values are a prefix plus the constant's own name, while the last two consist of
// the name alone. Deriving every value by one rule would therefore break some of them.
TEST(ConstantTablesTest, ConnectorIdsFollowTheirSetsPrefix)
{
    const struct
    {
        const QString& id;
        const char* value;
    } cases[] = {
        {IPC::IObjectsConnectorID::SEND_FILE, "IPC_SEND_FILE"},
        {IPC::IObjectsConnectorID::SEND_FILE_LIST, "IPC_SEND_FILE_LIST"},
        {Hotkey::IObjectsConnectorID::PARSE_MENU, "HOTKEY_PARSE_MENU"},
        {Selection::IObjectsConnectorID::CLEAR, "SELECTION_CLEAR"},
        {Selection::IObjectsConnectorID::INVERT, "SELECTION_INVERT"},
        {VarnelCropBase::IObjectsConnectorID::CROP_AREA_CHANGED, "CROP_AREA_CHANGED"},
        {VarnelShapes::IObjectsConnectorID::SHAPE_ITEM_STATE_PREVIEW_START, "SHAPE_ITEM_STATE_PREVIEW_START"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id, QString::fromLatin1(c.value));
}

TEST(ConstantTablesTest, SettingsKeysAndLocales)
{
    namespace K = ApplicationSettingsKeys;
    EXPECT_EQ(K::KEY_IS_CONFIRMED, "isConfirmed");
    EXPECT_EQ(K::KEY_SEND_STATISTICS, "sendStatistics");
    EXPECT_EQ(K::UNKNOWN_LOCALE, K::UNKNOWN_THEME);
    // The two constants share a value but must remain separate objects, hence the comparison of
    // addresses.
    EXPECT_NE(&K::UNKNOWN_LOCALE, &K::UNKNOWN_THEME);
    // Two lowercase letters, an underscore and two capitals, as in pt_BR.
    const QRegularExpression form(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    // The list holds pointers, so the strings aren't copied into it.
    for (const std::string* locale :
         {&K::LOCALE_PT_BR, &K::LOCALE_NL_NL, &K::LOCALE_EN_US, &K::LOCALE_FR_FR, &K::LOCALE_DE_DE, &K::LOCALE_IT_IT,
          &K::LOCALE_JA_JP, &K::LOCALE_KO_KR, &K::LOCALE_PL_PL, &K::LOCALE_RU_RU, &K::LOCALE_ZH_CN, &K::LOCALE_ES_ES,
          &K::LOCALE_ZH_TW, &K::LOCALE_TR_TR})
        EXPECT_TRUE(form.match(QString::fromStdString(*locale)).hasMatch()) << *locale;
}

TEST(ConstantTablesTest, HotkeyDefaultConfigurationPath)
{
    // The leading ":/" makes this a path in Qt's resource system, not one on disk.
    EXPECT_EQ(HotkeyConstants::DEFAULT_CONFIG_PATH, QStringLiteral(":/Common/configs/Hotkeys.json"));
    EXPECT_EQ(HotkeyConstants::HOTKEY_APPLIED_EVENT, QStringLiteral("HOTKEY_APPLIED_EVENT"));
}

TEST(ConstantTablesTest, TopmostItemsCarryTheLargestFiniteDouble)
{
    // No finite Z value can exceed this one, so an item carrying it can at best be equalled by a
    // sibling.
    EXPECT_EQ(UIDefaultValue::ZValue::OriginalImage, std::numeric_limits<double>::max());
    EXPECT_EQ(UIDefaultValue::ZValue::PointButtonItem, std::numeric_limits<double>::max());
    EXPECT_LT(UIDefaultValue::ZValue::RotateItem, UIDefaultValue::ZValue::Default);
    // Qt draws higher Z values on top, which puts the overlay beneath the dashed border.
    EXPECT_LT(UIDefaultValue::ZValue::GreyAreaOverlay, UIDefaultValue::ZValue::BorderDash);
}

TEST(ConstantTablesTest, ErrorTablesKeepTheirIrregularEntries)
{
    using namespace ErrorMessages;
    EXPECT_EQ(ENGINE_ERRORS.size, 17);
    // The codes are neither sorted nor equal to their index: index 12 holds 18 and the last index,
    // 16, holds 13. A lookup has to compare codes.
    EXPECT_EQ(ENGINE_ERRORS.entries[12].code, 18) << "18 stands between 12 and 15";
    EXPECT_EQ(ENGINE_ERRORS.entries[16].code, 13) << "13 comes last";
    // A code without an entry gives null, so the lookups below assert a result before they
    // dereference it.
    EXPECT_EQ(Find(ENGINE_ERRORS, 14), nullptr);
    ASSERT_NE(Find(ENGINE_ERRORS, 6), nullptr);
    EXPECT_EQ(Find(ENGINE_ERRORS, 6)->size(), 252u);
    ASSERT_NE(Find(TRANSCODING_ERRORS, 18), nullptr);
    EXPECT_EQ(*Find(TRANSCODING_ERRORS, 18), NOT_ENOUGH_MEMORY);
    ASSERT_NE(Find(NEURAL_ERRORS, 2), nullptr);
    // Compares pointers, not text: both tables must lead to the same string object.
    EXPECT_EQ(Find(NEURAL_ERRORS, 2), Find(FILTER_PACK_ERRORS, 3)) << "one text for both tables";
}

} // namespace
} // namespace Zantro::Varnel::Test
