/*
 * Runs the dialogs that choose pictures and gives alert boxes a common look. The choosers start in
 * a folder remembered under a settings key, store the new folder once the user has chosen, and
 * expand chosen folders into the pictures below them. Alert boxes get their buttons from a table
 * of codes, texts and looks. Since those buttons are custom ones, the function that shows the box
 * translates the pressed button back into its code.
 */
#include "QtDialogs.h"

#include "QtUtils.h"

#include <VarnelUtil/UI/Widgets/CustomStyle.h>

#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>

#include <utility>

namespace Zantro::Varnel {

namespace {

// The context is part of the lookup: texts passed here must be listed under
// "Zantro::Varnel::QtUtils" in the translations. Button texts use "AlertBox" instead.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Zantro::Varnel::QtUtils", text);
}

// Shows the arrow while a dialog asks, whatever the caller's busy cursor, on every way out.
class ArrowCursor
{
public:
    // Override cursors form a stack, so each push here needs exactly one restore in the
    // destructor.
    ArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away the caller's cursor.
    ArrowCursor(const ArrowCursor&) = delete;
    ArrowCursor& operator=(const ArrowCursor&) = delete;
};

// An open dialog in which pictures and folders may be chosen together: a selection holding a
// folder or several entries is taken as it is instead of opening the folder.
class FilesAndFoldersDialog : public QFileDialog
{
public:
    FilesAndFoldersDialog(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
        : QFileDialog(parent, caption, folder, filter)
    {
        // The code below reaches into the dialog's item views, which exist only in Qt's own
        // dialog, not in a native one.
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::ExistingFiles);
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    // chosen_ is filled only when accept() took the selection over; otherwise the dialog's normal
    // result applies.
    QStringList Chosen() const { return chosen_.isEmpty() ? selectedFiles() : chosen_; }

    // Collects the paths selected in the visible views, then decides who finishes the dialog. One
    // plain file, or a typed name with nothing selected, goes the normal way with Qt's own checks.
    // A folder or several entries are stored and the dialog is closed directly.
    void accept() override
    {
        QStringList selected;
        bool folder = false;
        for (const QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
            // The dialog keeps more than one view of the same folder, and a hidden one may hold a
            // selection the user does not see.
            if (!view->isVisible() || !view->selectionModel())
                continue;
            for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
                const QString path = index.data(QFileSystemModel::FilePathRole).toString();
                // An entry selected in two views counts once; otherwise a single file could pass
                // for several.
                if (path.isEmpty() || selected.contains(path))
                    continue;
                selected << path;
                folder = folder || QFileInfo(path).isDir();
            }
        }
        if (folder || selected.size() > 1) {
            chosen_ = selected;
            // Calls the QDialog version on purpose: QFileDialog::accept would enter a selected
            // folder instead of returning it.
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }

private:
    QStringList chosen_;
};

QString ExistingDirectory(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, Tr("Open Directory"), folder, QFileDialog::ShowDirsOnly);
}

QStringList OpenFilesAndFolders(QWidget* parent, const QString& folder, const QString& filter)
{
    FilesAndFoldersDialog dialog(parent, Tr("Open Files"), folder, filter);
    // Cancelling gives an empty list, which callers treat as no choice.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.Chosen();
}

// Buttons are laid out from the start of the row, not centred.
class RemoveCenterButtonStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of base.
    explicit RemoveCenterButtonStyle(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MessageBox_CenterButtons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One row of the button table. The text is stored untranslated and translated when the button is
// made; active selects the highlighted look.
struct ButtonLook
{
    QMessageBox::StandardButton code;
    const char* text;
    bool active;
};

// The code names the answer, not the caption: SaveAll is shown as "Save As...". StyleAlertBox
// skips any code without a row here, so a new button needs a row first.
const ButtonLook BUTTON_TABLE[] = {
    {QMessageBox::Save, QT_TRANSLATE_NOOP("AlertBox", "Save"), true},
    {QMessageBox::SaveAll, QT_TRANSLATE_NOOP("AlertBox", "Save As..."), false},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("AlertBox", "Yes"), false},
    {QMessageBox::No, QT_TRANSLATE_NOOP("AlertBox", "No"), false},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("AlertBox", "Cancel"), false},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("AlertBox", "Discard"), false},
    {QMessageBox::Apply, QT_TRANSLATE_NOOP("AlertBox", "Apply"), true},
    {QMessageBox::Reset, QT_TRANSLATE_NOOP("AlertBox", "Reset"), false},
};

// Answers null for a code without a row, for example QMessageBox::Ok.
const ButtonLook* FindLook(QMessageBox::StandardButton code)
{
    for (const ButtonLook& look : BUTTON_TABLE)
        if (look.code == code)
            return &look;
    return nullptr;
}

// An unknown level gives an empty name, and the box then keeps the icon it has.
QString IconForLevel(const QString& level)
{
    if (level == QLatin1String("Question"))
        return QStringLiteral(":/VarnelUtil/question_icon.png");
    if (level == QLatin1String("Information"))
        return QStringLiteral(":/VarnelUtil/screamer_icon.png");
    if (level == QLatin1String("Error"))
        return QStringLiteral(":/VarnelUtil/error_icon.png");
    return {};
}

} // namespace

QString ChooseFileFromFilesystem(QPointer<QWidget> parent, const QString& folder, bool withProjects)
{
    const ArrowCursor arrow;
    return QFileDialog::getOpenFileName(parent.data(), Tr("Open File"), folder,
                                        PictureUtil::FormatHelperQt::GetExtFilterForOpenImagesDialog(withProjects),
                                        nullptr, QFileDialog::HideNameFilterDetails);
}

QString ChooseFileFromFilesystem(QPointer<QWidget> parent, const std::string& key, bool withProjects)
{
    const QString file = ChooseFileFromFilesystem(std::move(parent), GetRecentDirectory(key), withProjects);
    // Cancelling leaves the remembered folder as it was.
    if (!file.isEmpty())
        SaveDirPath(QFileInfo(file).absolutePath(), key);
    return file;
}

QList<QString> ChooseFilesFromDirectory(const QString& folder)
{
    // An empty name would make QDir stand for the current directory, so a cancelled folder dialog
    // must end here and not start a walk.
    if (folder.isEmpty())
        return {};
    const QStringList filters =
        QDir::nameFiltersFromString(PictureUtil::FormatHelperQt::GetSupportedFormatExtensionsForGroup(
            PictureUtil::FormatHelper::GROUP_ALL_IMAGES, QStringLiteral(" ")));
    QList<QString> result;
    // Folders still to be walked. The last one added is taken first, so a folder's sub-folders are
    // finished before its siblings are begun.
    QStringList stack{folder};
    // A folder reached twice (through a link) is walked once, so link loops end.
    QSet<QString> walked;
    while (!stack.isEmpty()) {
        const QDir dir(stack.takeLast());
        const QString canonical = dir.canonicalPath();
        // The canonical path is empty for a folder that does not exist, for example one deleted
        // during the walk.
        if (canonical.isEmpty() || walked.contains(canonical))
            continue;
        walked.insert(canonical);
        // Results keep the path by which the folder was reached; the canonical path serves only to
        // recognise repeats.
        const QString prefix = dir.absolutePath() + QLatin1Char('/');
        for (const QString& name : dir.entryList(filters, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort))
            result << prefix + name;
        for (const QString& name : dir.entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort))
            stack << prefix + name;
    }
    return result;
}

QList<QString> ChooseFilesFromDirectoryFromFilesystem(QPointer<QWidget> parent, const std::string& key)
{
    const ArrowCursor arrow;
    const QString folder = ExistingDirectory(parent.data(), GetRecentDirectory(key));
    // After a cancel nothing is remembered, and the empty folder yields an empty list below.
    if (!folder.isEmpty())
        SaveDirPath(folder, key);
    return ChooseFilesFromDirectory(folder);
}

QList<QString> ChooseFilesFromFilesystem(QPointer<QWidget> parent, const std::string& key, bool withProjects)
{
    const ArrowCursor arrow;
    const QStringList entries =
        OpenFilesAndFolders(parent.data(), GetRecentDirectory(key),
                            PictureUtil::FormatHelperQt::GetExtFilterForOpenImagesDialog(withProjects));
    if (entries.isEmpty())
        return {};
    // The folder containing the first entry is remembered, even if that entry is itself a folder:
    // choosing "/a/b" stores "/a".
    SaveDirPath(QFileInfo(entries.first()).absolutePath(), key);
    QList<QString> result;
    for (const QString& entry : entries) {
        const QFileInfo info(entry);
        // A folder contributes files by their extension alone, while a file chosen directly must
        // pass CanOpenFile.
        if (info.isDir())
            result << ChooseFilesFromDirectory(entry);
        else if (PictureUtil::FormatHelperQt::CanOpenFile(entry, true))
            result << entry;
    }
    return result;
}

QMessageBox::StandardButton ShowOverwriteFileDialog(QWidget* parent)
{
    // No standard buttons are requested, because StyleAlertBox adds the three from its list.
    Util::AlertBox box(Util::AlertBox::Question, Tr("Attention"), Tr("Overwrite existing file?"), QMessageBox::NoButton,
                       parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.SetWidth(320);
    const AlertBoxRun run =
        StyleAlertBox(box, {QMessageBox::SaveAll, QMessageBox::Yes, QMessageBox::No}, QMessageBox::No);
    return run();
}

AlertBoxRun StyleAlertBox(Util::AlertBox& box, std::vector<QMessageBox::StandardButton> buttons,
                          QMessageBox::StandardButton escape)
{
    // A proxy owns its base, so it gets a base of its own, the application's look: over the shared
    // style it would take that away from the application. It ends with the box.
    auto* style = new RemoveCenterButtonStyle(CreateCustomStyle(nullptr, FusionStyle));
    style->setParent(&box);
    box.setStyle(style);
    // CustomizeWindowHint turns off the default title bar set, so that leaving out the maximize
    // button takes effect.
    box.setWindowFlags((box.windowFlags() & ~Qt::WindowMaximizeButtonHint) | Qt::CustomizeWindowHint);
    const QString icon = IconForLevel(box.property(Util::AlertBox::LEVEL_PROPERTY).toString());
    if (!icon.isEmpty())
        box.setIconPixmap(QPixmap(icon));

    // Pairs each added button with its code. Qt knows these buttons only as custom ones and cannot
    // name the code itself.
    std::vector<std::pair<QAbstractButton*, QMessageBox::StandardButton>> recorded;
    for (const QMessageBox::StandardButton code : buttons) {
        const ButtonLook* look = FindLook(code);
        if (!look)
            continue;
        QPushButton* button = box.addButton(QCoreApplication::translate("AlertBox", look->text), QMessageBox::NoRole);
        if (look->active)
            Util::ApplyWidgetStyle(button, QStringLiteral("activeCustomButton"), "styleHint");
        recorded.emplace_back(button, code);
    }
    // Counted before the hidden reject button is added, so only buttons meant to be seen matter:
    // two leave the spacing alone, three change it.
    if (box.buttons().size() > 2)
        box.setProperty("customSpacing", true);
    // Esc and the window's close button end the box through a reject button; it stays hidden.
    if (!recorded.empty())
        box.addButton(QString(), QMessageBox::RejectRole)->hide();
    // box.button finds only standard buttons, so an escape code the box was not built with changes
    // nothing and the hidden reject button keeps serving Esc.
    if (escape != QMessageBox::NoButton)
        if (QAbstractButton* standard = box.button(escape))
            box.setEscapeButton(standard);

    // The returned function holds a plain pointer to the box but its own copy of the pairs, so it
    // still works after this function's locals are gone.
    Util::AlertBox* target = &box;
    return [target, recorded] {
        const QMessageBox::StandardButton answer = target->Exec();
        const QAbstractButton* clicked = target->clickedButton();
        // No pair matches when the box was closed through the hidden reject button or a standard
        // one; the box's own answer is then passed on.
        for (const auto& [button, code] : recorded)
            if (button == clicked)
                return code;
        return answer;
    };
}

} // namespace Zantro::Varnel
