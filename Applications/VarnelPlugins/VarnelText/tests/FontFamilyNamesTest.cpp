#include <VarnelText/Widgets/FontFamilyCombobox.h>

#include <map>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelText {
namespace {

// The font database names a family "Family [foundry]" whenever two foundries have one of that
// name; the list names the foundry only where the two are different typefaces.
TEST(FontFamilyNamesTest, AFoundryIsShownOnlyWhereFacesOfOneNameDiffer)
{
    const std::map<QString, QStringList> styles = {
        {"C059 [urw]", {"Roman", "Bold", "Italic"}},
        {"C059 [UKWN]", {"Italic", "Roman", "Bold"}},
        {"Mono [acme]", {"Regular"}},
        {"Mono [other]", {"Regular", "Bold"}},
        {"DejaVu Sans", {"Book"}},
    };
    const auto stylesOf = [&styles](const QString& name) {
        const auto found = styles.find(name);
        return found == styles.end() ? QStringList() : found->second;
    };
    const struct Case
    {
        QStringList families;
        QStringList shown;
    } cases[] = {
        {{"C059 [UKWN]", "C059 [urw]", "DejaVu Sans"}, {"C059", "DejaVu Sans"}},
        {{"Mono [acme]", "DejaVu Sans", "Mono [other]"}, {"Mono [acme]", "Mono [other]", "DejaVu Sans"}},
        {{"DejaVu Sans"}, {"DejaVu Sans"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontFamilyCombobox::ShownFamilies(c.families, stylesOf), c.shown)
            << c.families.join(", ").toStdString();
    EXPECT_EQ(FontFamilyCombobox::WithoutFoundry("C059 [UKWN]"), "C059");
    EXPECT_EQ(FontFamilyCombobox::WithoutFoundry("Odd [name] Sans"), "Odd [name] Sans");
}

} // namespace
} // namespace Zantro::Varnel::VarnelText
