/*
 * Drives the preferences dialog through its named child widgets and compares three results: the
 * dialog's outcome, the product settings and the change signals. Tests first prepare the settings
 * they depend on, then call Open, which builds the dialog and attaches fresh spies, then edit
 * widgets and press OK where saving matters. Further tests look at page selection, translated
 * texts, button geometry and how long a stored log time counts as active. The settings manager
 * belongs to the application, so values can carry over from one test to the next.
 */
#include <Engine/Application/Application.h>
#include <UI/PreferencesDialog.h>
#include <VarnelUI/UI/SocialAuthWidget.h>

#include "TestApplication.h"

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/Utils/PathUtils.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

class PreferencesDialogTest : public ::testing::Test
{
protected:
    PreferencesDialogTest() : product(TheApplication().GetProductSettingsManager())
    {
        // An empty value counts as inactive, so a log time stored by an earlier test can't leave
        // extended logging on here.
        product->SetString(PictureUtil::Settings::WRITE_EXTENDED_LOG, "");
    }

    // Replaces all three spies on each call, so their counts refer only to the dialog opened last.
    // They are attached after construction and therefore miss anything emitted by the constructor.
    std::unique_ptr<PreferencesDialog> Open(PreferencesPage page = General)
    {
        auto dialog = std::make_unique<PreferencesDialog>(nullptr, page, nullptr, Qt::Dialog);
        statistics = std::make_unique<QSignalSpy>(dialog.get(), &PreferencesDialog::sendStatisticsChanged);
        log = std::make_unique<QSignalSpy>(dialog.get(), &PreferencesDialog::writeExtendedLogChanged);
        temp = std::make_unique<QSignalSpy>(dialog.get(), &PreferencesDialog::tempDirPathChanged);
        return dialog;
    }

    static void PressOk(PreferencesDialog& dialog)
    {
        // click() runs directly connected slots before it returns, so callers can check the result
        // at once without an event loop.
        dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    }

    std::shared_ptr<App::ISettingsManager> product;
    std::unique_ptr<QSignalSpy> statistics, log, temp;
};

} // namespace

TEST_F(PreferencesDialogTest, OkWithoutChangesWritesAndAnnouncesNothing)
{
    product->SetBool("sendStatistics", false);
    auto dialog = Open();
    PressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(statistics->isEmpty());
    EXPECT_TRUE(log->isEmpty());
    EXPECT_TRUE(temp->isEmpty());
    // Reading with the opposite default shows that false is really stored; a missing value would
    // come back as true.
    EXPECT_FALSE(product->GetBool("sendStatistics", true));
}

TEST_F(PreferencesDialogTest, WithoutAnAnswerTheDataBoxIsUntickedAndStaysUnanswered)
{
    product->Remove("sendStatistics");
    auto dialog = Open();
    auto* box = dialog->findChild<CheckBoxEmu*>("checkBoxSendStatistics");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    PressOk(*dialog);
    EXPECT_TRUE(statistics->isEmpty());
    EXPECT_FALSE(product->GetBool("sendStatistics", false));
    // Together with the line above, this proves the key is absent: each read returns its own
    // default, false and then true, which no stored value could do.
    EXPECT_TRUE(product->GetBool("sendStatistics", true)) << "nothing was written";
}

TEST_F(PreferencesDialogTest, ChangedBoxesAreWrittenAndAnnouncedOnlyAfterOk)
{
    product->SetBool("sendStatistics", false);
    auto dialog = Open();
    dialog->findChild<CheckBoxEmu*>("checkBoxSendStatistics")->setChecked(true);
    dialog->findChild<CheckBoxEmu*>("checkBoxExtendedLog")->setChecked(true);
    // Ticking the box must not touch the settings yet. The default is true, so false here can only
    // be the value stored at the start.
    EXPECT_FALSE(product->GetBool("sendStatistics", true));
    PressOk(*dialog);
    ASSERT_EQ(statistics->size(), 1);
    EXPECT_TRUE(statistics->at(0).at(0).toBool());
    EXPECT_TRUE(product->GetBool("sendStatistics", false));
    EXPECT_EQ(log->size(), 1);
    EXPECT_TRUE(IsWriteExtendedLogActive());
}

// A relative folder, and one that cannot be made because a file stands in its way.
TEST_F(PreferencesDialogTest, AnUnusableTempFolderIsRefusedOnTheFilesPageWithATip)
{
    QTemporaryDir root;
    QFile blocker(root.filePath("a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& folder : {QString("relative/folder"), root.filePath("a-file/temp")}) {
        SCOPED_TRACE(folder.toStdString());
        auto dialog = Open();
        // The dialog has to be shown first, or the visibility check after the refusal would fail
        // whatever OK did.
        dialog->show();
        dialog->findChild<QLineEdit*>("tempDirLineEdit")->setText(folder);
        PressOk(*dialog);
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        EXPECT_EQ(dialog->findChild<QTabWidget*>("tabWidget")->currentWidget()->objectName(), "filesTab");
        EXPECT_EQ(QToolTip::text(), "Invalid temp directory path");
        EXPECT_TRUE(temp->isEmpty());
        // The tooltip is shared by the whole application, so it is dismissed before the next
        // folder is tried.
        QToolTip::hideText();
    }
}

TEST_F(PreferencesDialogTest, ANewTempFolderIsCreatedStoredAndAnnounced)
{
    QTemporaryDir root;
    // Three levels are missing, so creating the folder means creating its parents as well.
    const QString chosen = root.filePath("not/yet/there");
    // Read before OK, because the signal's first argument is compared with the path that was in
    // force before the change.
    const QString initial = QString::fromStdString(GetTempDirPath(false));
    auto dialog = Open();
    dialog->findChild<QLineEdit*>("tempDirLineEdit")->setText(chosen);
    PressOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(QDir(chosen).exists());
    ASSERT_EQ(temp->size(), 1);
    EXPECT_EQ(temp->at(0).at(0).toString(), AddTempDirPathProductIdSuffix(initial));
    EXPECT_EQ(temp->at(0).at(1).toString(), QString::fromStdString(GetTempDirPath(true)));
    // Only the beginning is compared, since the path in use may continue below the chosen folder.
    // The added separator keeps a sibling such as "there2" from matching.
    EXPECT_TRUE(temp->at(0).at(1).toString().startsWith(AddLastSeparator(chosen)));
}

TEST_F(PreferencesDialogTest, WithoutSharingTheSocialPageIsGoneAndAskingForItOpensGeneral)
{
    auto dialog = Open(Social);
    auto* tabs = dialog->findChild<QTabWidget*>("tabWidget");
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentWidget()->objectName(), "generalTab");
    // The temporary dialog lives until the end of the full expression, long enough for
    // objectName() to return its own copy of the string.
    EXPECT_EQ(Open(Files)->findChild<QTabWidget*>("tabWidget")->currentWidget()->objectName(), "filesTab");
}

TEST_F(PreferencesDialogTest, TheSocialPageStartsWithTheLoginPanel)
{
    auto dialog = Open(Social);
    auto* socialTab = dialog->findChild<QWidget*>("socialTab");
    ASSERT_NE(socialTab, nullptr);
    auto* panel = socialTab->findChild<SocialAuthWidget*>("facebookAuth");
    ASSERT_NE(panel, nullptr);
    // indexOf gives -1 for a widget outside the layout, so 0 proves both that the panel is laid
    // out there and that it comes first.
    EXPECT_EQ(socialTab->layout()->indexOf(panel), 0);
    EXPECT_EQ(panel->findChild<QLabel*>("label")->text(), "You are not authorised");
}

TEST_F(PreferencesDialogTest, TheTabsAndButtonsAreNamedInTheChosenLanguage)
{
    // Catalogues are looked up beside the executable; for de_DE the path ends in
    // resources/locales/de_DE/Varnel_de_DE.qm.
    const QString locales = QFileInfo(QStringLiteral(SOLVARI_EXECUTABLE)).absolutePath() + "/resources/locales/";
    const struct
    {
        const char* locale;
        QString general, files, browse;
    } cases[] = {
        {"en_US", "General", "Files", "Browse"},
        {"de_DE", "Allgemein", "Dateien", "Durchsuchen"},
        {"fr_FR", "Général", "Fichiers", "Parcourir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(locales + c.locale + "/Varnel_" + c.locale + ".qm"));
        // Installed before the dialog is built, so that texts translated during construction come
        // from this catalogue.
        QCoreApplication::installTranslator(&catalogue);
        auto dialog = Open(Files);
        auto* tabs = dialog->findChild<QTabWidget*>("tabWidget");
        EXPECT_EQ(tabs->tabText(0), c.general);
        // Counting from the end finds the files page whether or not another page sits between it
        // and the general one.
        EXPECT_EQ(tabs->tabText(tabs->count() - 1), c.files);
        EXPECT_EQ(dialog->findChild<QPushButton*>("tempDirBrowseButton")->text(), c.browse);
        // Removed on each pass so that the next language isn't looked up with this catalogue still
        // installed.
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(PreferencesDialogTest, TheButtonsShowWhole)
{
    auto dialog = Open();
    dialog->show();
    // Lets pending show and layout events run, so the geometry read below is the final one.
    QCoreApplication::processEvents();
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        const QPushButton* button = buttons->button(which);
        // A button's position is relative to its parent, so its corner is mapped into dialog
        // coordinates before the two rectangles are compared.
        const QRect box(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(dialog->rect().contains(box)) << button->text().toStdString();
        EXPECT_GE(button->height(), button->sizeHint().height()) << button->text().toStdString();
    }
}

TEST_F(PreferencesDialogTest, ExtendedLogsCountAsOnForFourHours)
{
    // Taken once, so all the stamps share one base. Four hours are 14400 seconds: a stamp 3600
    // seconds old is still active and one 18000 seconds old has expired. Both lie at least an hour
    // from the limit, so the test's own running time doesn't matter. A stamp an hour ahead also
    // counts as active, while empty or unreadable text doesn't.
    const auto now = QDateTime::currentDateTime();
    const struct
    {
        QString stored;
        bool active;
    } cases[] = {
        {"", false},
        {"garbage", false},
        {now.addSecs(-3600).toString("yyyyMMddhhmmss"), true},
        {now.addSecs(-5 * 3600).toString("yyyyMMddhhmmss"), false},
        {now.addSecs(3600).toString("yyyyMMddhhmmss"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        product->SetString(PictureUtil::Settings::WRITE_EXTENDED_LOG, c.stored.toStdString());
        EXPECT_EQ(IsWriteExtendedLogActive(), c.active);
    }
}

} // namespace Zantro::Varnel
