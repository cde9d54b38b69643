/*
 * Writes small edition files and checks which title each one yields, with and without a base title
 * of its own.
 */
#include <Engine/Application/CustomizationVarnel.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Zantro::Varnel {

TEST(CustomizationVarnel, TitleIsTheBaseTitleElseTheProductWithOrganization)
{
    const struct
    {
        QByteArray settings;
        std::string title;
    } cases[] = {
        {"GetProductNameWithOrganization=Zantro Solvari\n", "Zantro Solvari"},
        {"GetProductNameWithOrganization=Zantro Solvari\nGetApplicationBaseTitle=Solvari Beta\n", "Solvari Beta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // A new folder for each case, removed with its file when the case ends.
        QTemporaryDir folder;
        QFile file(folder.filePath("edition.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + c.settings);
        // Closing flushes the text to disk before the file is opened by name.
        file.close();
        CustomizationVarnel edition(ioPath(file.fileName().toStdString()));
        EXPECT_EQ(edition.GetApplicationTitle(), c.title);
    }
}

} // namespace Zantro::Varnel
