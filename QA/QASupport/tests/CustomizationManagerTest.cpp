/*
 * Runs the test customization over a real edition manager, both reading small ini files from a
 * temporary folder. One test gives a version to replace; the other takes away first the key, then
 * the whole file, and expects the edition's version both times.
 */
#include <QASupport/CustomizationManager.h>

#include <AppBase/CustomizationManager.h>
#include <TestSupport/LogCapture.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Zantro;

namespace {

QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& text)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The section line comes first so that callers pass only keys. The file is closed when it goes
    // out of scope, so the text is on disk before the returned path is opened.
    file.write("[General]\n" + text);
    return file.fileName();
}

} // namespace

TEST(QaCustomization, ReplacesTheVersionOnlyAndPassesEverythingElse)
{
    QTemporaryDir folder;
    auto edition = std::make_shared<App::CustomizationManager>(
        ioPath(Write(folder, "edition.ini", "GetProductName=Solvari\nGetProductVersion=6.7.0.0\n").toStdString()));
    QA::CustomizationManager qa(ioPath(Write(folder, "qa.ini", "GetProductVersion=9.8.7.6\n").toStdString()), edition);
    EXPECT_EQ(qa.GetProductVersion(), (Core::Version{9, 8, 7, 6}));
    EXPECT_EQ(qa.GetProductName(), "Solvari");
    qa.SetCurrentLocale("de");
    // Compares addresses: the reader must be the edition's own object, not an equal one.
    EXPECT_EQ(&qa.GetReader(), &edition->GetReader());
}

TEST(QaCustomization, WithoutTheKeyOrTheFileTheEditionDecides)
{
    QTemporaryDir folder;
    auto edition = std::make_shared<App::CustomizationManager>(
        ioPath(Write(folder, "edition.ini", "GetProductVersion=6.7.0.0\n").toStdString()));
    QA::CustomizationManager noKey(ioPath(Write(folder, "qa.ini", "Other=1\n").toStdString()), edition);
    EXPECT_EQ(noKey.GetProductVersion(), edition->GetProductVersion());

    // Must exist before noFile is built, since the error is logged in the constructor.
    Testing::LogCapture log;
    const std::string missing = folder.filePath("missing.ini").toStdString();
    QA::CustomizationManager noFile(ioPath(missing), edition);
    EXPECT_EQ(noFile.GetProductVersion(), edition->GetProductVersion());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Cannot open testing customization config file: " + missing);
}
