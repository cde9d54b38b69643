/*
 * Runs the Edit menu's actions against the real clipboard, with the window built by the shared
 * fixture. Small builders make clipboard contents, and the test class records what the copy-paste
 * actions send out, so a test puts data on the clipboard, triggers an action and compares the
 * records. The tools' side is played by calling the actions' slots by name. Whether an image is
 * open decides much of the outcome, which is why tests open and close one between checks.
 */
#include "WorkspaceWindowFixture.h"

#include <VarnelUI/UI/Clipboard.h>
#include <VarnelUI/UI/CopyPasteActions.h>

#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IScene.h>
#include <Interfaces/PropertyConstants.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace Zantro::Varnel {
namespace {

using Stats = PictureCore::IStatisticsEventHandler;
using Testing::WaitUntil;

// The 8 by 6 size is how the tests recognise this picture after it has gone through the clipboard,
// since only sizes are recorded.
QImage Picture()
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

QMimeData* PictureData()
{
    auto* data = new QMimeData;
    data->setImageData(Picture());
    return data;
}

// The bytes are declared as PNG without being checked, which lets a test offer data whose format
// promises a picture that cannot be decoded.
QMimeData* Encoded(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData("image/png", bytes);
    return data;
}

QByteArray Png()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Picture().save(&buffer, "PNG");
    return bytes;
}

// The editor's own product is "editor" 3.1 in the test services.
QMimeData* SceneItems(const QByteArray& product, const QByteArray& items = "items")
{
    auto* data = new QMimeData;
    data->setData(Clipboard::SCENE_ITEMS_MIME_TYPE, items);
    data->setData(Clipboard::PRODUCT_MIME_TYPE, product);
    return data;
}

QMimeData* Text()
{
    auto* data = new QMimeData;
    data->setText("text from somewhere");
    return data;
}

// A window with the copy-paste tool loaded, so the Edit menu gets its actions; the clipboard
// starts empty and what the actions send out is recorded.
class CopyPasteTest : public Testing::WorkspaceWindowTest
{
protected:
    CopyPasteTest() : WorkspaceWindowTest(COPYPASTE_MODULES_DIR)
    {
        // The system clipboard outlives a single test, so whatever an earlier one left is dropped
        // before the first check.
        QApplication::clipboard()->clear();
        actions = window->findChild<CopyPasteActions*>();
        EXPECT_TRUE(actions);
        QObject::connect(actions, &CopyPasteActions::openImage,
                         [this](const QPixmap& pixmap) { opened.push_back(pixmap.size()); });
        QObject::connect(actions, &CopyPasteActions::pasteImage, [this](const QPixmap& pixmap, const QPointF& at) {
            pastedPictures.push_back(pixmap.size());
            pastedAt.push_back(at);
        });
        QObject::connect(actions, &CopyPasteActions::pasteSceneItems,
                         [this](const std::string& items, const QPointF& at) {
                             pastedItems.push_back(items);
                             pastedAt.push_back(at);
                         });
        QObject::connect(actions, &CopyPasteActions::editMenuActionTriggered,
                         [this](MenuActionType type) { triggered.push_back(type); });
    }

    QAction* Action(MenuActionType type) const { return window->GetAction(type); }

    // The slot is found by its name at run time, so renaming it still compiles and shows up only
    // as failed expectations. The direct connection runs it before the call returns, so the states
    // can be checked at once.
    void CopyEnable(int mask)
    {
        QMetaObject::invokeMethod(actions, "OnCopyEnable", Qt::DirectConnection,
                                  Q_ARG(MenuActionType, MenuActionType(mask)));
    }
    void ClickedInside(int mask)
    {
        QMetaObject::invokeMethod(actions, "OnSelectedAreaClickedInside", Qt::DirectConnection,
                                  Q_ARG(MenuActionType, MenuActionType(mask)));
    }
    // Cut, Copy and Delete, in that order.
    std::vector<bool> CopyStates() const
    {
        return {Action(MenuActionCut)->isEnabled(), Action(MenuActionCopy)->isEnabled(),
                Action(MenuActionRemove)->isEnabled()};
    }
    // The weak pointer is taken before the reset, because afterwards there is nothing left to take
    // it from. The window thus receives it when the fixture has already given up its own
    // reference.
    void Close()
    {
        const std::weak_ptr<IWorkspaceController> closed = controller;
        controller.reset();
        window->SetPanelsEnabled(false);
        window->SetWorkspaceController(closed);
    }

    CopyPasteActions* actions = nullptr;
    std::vector<QSize> opened;
    std::vector<QSize> pastedPictures;
    std::vector<std::string> pastedItems;
    // Filled by pasted pictures and by pasted canvas items alike, in the order they arrive.
    std::vector<QPointF> pastedAt;
    std::vector<MenuActionType> triggered;
};

// Each case goes through three states with the same clipboard content: no image, an open image,
// and closed again.
TEST_F(CopyPasteTest, PasteFollowsTheClipboardAndDeliversOnlyWhatIsUsable)
{
    enum Delivered
    {
        Nothing,
        APicture,
        Items
    };
    struct Case
    {
        const char* name;
        std::function<QMimeData*()> data;
        bool enabledWithoutImage;
        bool enabledWithImage;
        Delivered delivered;
    };
    // A declared picture format is enough to enable Paste; decoding fails only on the trigger, so
    // broken bytes give an enabled action that delivers nothing. The 40 bytes of the cut-off
    // picture hold the PNG signature (8), the header chunk (25) and 7 bytes more, but no complete
    // pixel data. Canvas items need an open image, the same product and a version not above 3.1:
    // 3.0 passes, 3.2 does not. Their content is handed on unparsed, so "{{{" is delivered too.
    const Case cases[] = {
        {"a picture", PictureData, true, true, APicture},
        {"an encoded picture", [] { return Encoded(Png()); }, true, true, APicture},
        {"bytes that are no picture", [] { return Encoded("not a picture at all"); }, true, true, Nothing},
        {"a cut-off picture", [] { return Encoded(Png().left(40)); }, true, true, Nothing},
        {"own canvas items", [] { return SceneItems("editor\n3.1"); }, false, true, Items},
        {"own canvas items that do not parse", [] { return SceneItems("editor\n3.0", "{{{"); }, false, true, Items},
        {"another product's items", [] { return SceneItems("viewer\n3.1"); }, false, false, Nothing},
        {"items of a newer version", [] { return SceneItems("editor\n3.2"); }, false, false, Nothing},
        {"items without a product", [] { return SceneItems(""); }, false, false, Nothing},
        {"plain text", Text, false, false, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        pastedPictures.clear();
        pastedItems.clear();
        statistics.events.clear();

        // The clipboard takes ownership of the data, so the table holds functions that build a
        // fresh object, not the objects themselves.
        QApplication::clipboard()->setMimeData(c.data());
        EXPECT_EQ(Action(MenuActionPaste)->isEnabled(), c.enabledWithoutImage);
        // Triggered in every case, also where Paste is expected to be disabled, so rejected data
        // must not get out this way either.
        Action(MenuActionPaste)->trigger();
        // Without an open image a picture is opened as a new one; with an image open, the same
        // picture is pasted into it.
        EXPECT_EQ(opened, c.delivered == APicture ? std::vector<QSize>{QSize(8, 6)} : std::vector<QSize>{});

        Open();
        EXPECT_EQ(Action(MenuActionPaste)->isEnabled(), c.enabledWithImage);
        Action(MenuActionPaste)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(pastedPictures, c.delivered == APicture ? std::vector<QSize>{QSize(8, 6)} : std::vector<QSize>{});
        EXPECT_EQ(pastedItems.size(), c.delivered == Items ? 1u : 0u);
        // The events were cleared only at the start of the case, so both triggers are covered. The
        // name is compared first, because the key lookup is meant for events of that name only.
        const bool counted = std::any_of(statistics.events.begin(), statistics.events.end(), [](const auto& event) {
            return event.first == Stats::NAME_COPYPASTE_APPLIED &&
                   event.second.at(Stats::KEY_ACTION_NAME) == Stats::VAL_COPYPASTE_ACTION_NAME_PASTE_BUF;
        });
        EXPECT_EQ(counted, c.delivered == APicture);

        Close();
        EXPECT_EQ(Action(MenuActionPaste)->isEnabled(), c.enabledWithoutImage);
    }
}

TEST_F(CopyPasteTest, APastedPictureSwitchesToTheCopyPasteToolAndGoesWhereTheContextMenuOpened)
{
    Open();
    QApplication::clipboard()->setImage(Picture());
    QMenu context;
    window->EditContextMenuSetup(&context);
    QMenu edit;
    window->EditMainMenuSetup(&edit);

    // Setting the property stands for a context menu opened at that point, so no menu has to be
    // shown. Once the property is emptied, the second paste falls back to the visible centre.
    context.setProperty(PropertyConstants::MENU_POSITION, QPointF(0.25, 0.75));
    Action(MenuActionPaste)->trigger();
    EXPECT_EQ(controller->GetVarnelDrawer()->GetToolId(), PictureCore::IToolsId::COPY_PASTE);
    context.setProperty(PropertyConstants::MENU_POSITION, QVariant());
    Action(MenuActionPaste)->trigger();

    const QPointF centre = GetVisibleCenter(qobject_cast<IScene*>(controller->GetScene()));
    EXPECT_EQ(pastedAt, (std::vector<QPointF>{QPointF(0.25, 0.75), centre}));
    EXPECT_EQ(pastedPictures.size(), 2u);
}

// Two masks are at work: what the tool allows and what the click position allows. The second one
// counts only while the context menu is up.
TEST_F(CopyPasteTest, CutCopyAndDeleteFollowTheToolTheMenusAndTheSelection)
{
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Action(MenuActionPaste)->isEnabled());

    QMenu edit;
    window->EditMainMenuSetup(&edit);
    QMenu context;
    window->EditContextMenuSetup(&context);
    EXPECT_EQ(edit.actions().size(), 4);
    EXPECT_EQ(edit.actions().front()->objectName(), "MenuActionCut");

    CopyEnable(MenuActionCopy | MenuActionCut | MenuActionRemove);
    EXPECT_EQ(CopyStates(), (std::vector<bool>{true, true, true}));
    // A new mask replaces the previous one, so Cut and Delete go off again.
    CopyEnable(MenuActionCopy);
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, true, false}));

    // A click outside the selection: the context menu offers nothing to copy, the shortcuts still do.
    ClickedInside(0);
    context.popup(QPoint(10, 10));
    // Without a menu really on screen, the later check that the Edit menu closes it would prove
    // nothing.
    ASSERT_TRUE(context.isVisible());
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, false, false}));
    emit edit.aboutToShow();
    EXPECT_FALSE(context.isVisible());
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, true, false}));

    // The click allows Copy and Cut, the tool only Copy; what remains is their intersection, so
    // Cut stays disabled.
    ClickedInside(MenuActionCopy | MenuActionCut);
    emit context.aboutToShow();
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, true, false}));
    emit context.aboutToHide();
    EXPECT_EQ(CopyStates(), (std::vector<bool>{false, true, false}));

    // Cut and Delete are disabled at this point, yet all three triggers are expected to be passed
    // on, in order.
    for (MenuActionType type : {MenuActionCut, MenuActionCopy, MenuActionRemove})
        Action(type)->trigger();
    EXPECT_EQ(triggered, (std::vector<MenuActionType>{MenuActionCut, MenuActionCopy, MenuActionRemove}));
}

TEST_F(CopyPasteTest, UndoAndRedoFollowTheHistory)
{
    Open();
    QAction* undo = Action(MenuActionUndo);
    QAction* redo = Action(MenuActionRedo);
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    Edit();
    // The history change may reach the actions later, so the states are waited for and not read at
    // once.
    ASSERT_TRUE(WaitUntil([&] { return undo->isEnabled() && !redo->isEnabled(); }));
    controller->GetUndoEngine()->Undo();
    ASSERT_TRUE(WaitUntil([&] { return !undo->isEnabled() && redo->isEnabled(); }));

    // Redo is the one to watch, being enabled before the comparison starts. Ending it must bring
    // back the state of the history and not simply enable both, hence the check that Undo stays
    // off.
    window->OnCompareIsActivated(true, CompareType::Overlay);
    EXPECT_FALSE(redo->isEnabled());
    window->OnCompareIsActivated(false, CompareType::Overlay);
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(CopyPasteTest, CopiesFromTheToolsReachTheClipboard)
{
    Open();
    const boost::intrusive_ptr<const Proc::IDataVideo> frame = controller->GetVarnelDrawer()->GetCurrentImage();
    ASSERT_TRUE(frame);
    QMetaObject::invokeMethod(actions, "OnCopyFrameToClipboard", Qt::DirectConnection,
                              Q_ARG(boost::intrusive_ptr<const Proc::IDataVideo>, frame));
    // 40 by 30 is the size of the frame taken from the open image, which tells it apart from the 8
    // by 6 test picture.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));

    QMetaObject::invokeMethod(actions, "OnCopySceneItemsToClipboard", Qt::DirectConnection,
                              Q_ARG(std::string, std::string("copied items")));
    // Paste accepts only items marked with a fitting product, so being enabled here shows that the
    // copy wrote that mark along with the items.
    EXPECT_TRUE(Action(MenuActionPaste)->isEnabled());
    Action(MenuActionPaste)->trigger();
    EXPECT_EQ(pastedItems, std::vector<std::string>{"copied items"});
    Close();
    EXPECT_FALSE(Action(MenuActionPaste)->isEnabled());
}

// Marks every text of the Edit menu's context.
class EditMenuTranslator : public QTranslator
{
public:
    // A null string means no translation, so texts of other contexts stay as they are.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("EditMenu") ? QStringLiteral("~") + source : QString();
    }
    // Nothing is loaded into this translator, so the base class would report it as empty and Qt
    // would not announce a language change for it.
    bool isEmpty() const override { return false; }
};

TEST_F(CopyPasteTest, ALanguageChangeTranslatesTheActionsAgain)
{
    EditMenuTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The language change reaches the widgets through the event queue, so the texts are new only
    // after it has been processed.
    QCoreApplication::processEvents();
    QStringList texts;
    for (MenuActionType type : {MenuActionCut, MenuActionCopy, MenuActionPaste, MenuActionRemove})
        texts << Action(type)->text();
    // Removing the translator is a second language change, which must bring back the source text.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts, (QStringList{"~Cut", "~Copy", "~Paste", "~Delete"}));
    EXPECT_EQ(Action(MenuActionCopy)->text(), "Copy");
}

} // namespace
} // namespace Zantro::Varnel
