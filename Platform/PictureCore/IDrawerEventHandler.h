#pragma once

#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ShapeInfo.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// Receives the drawer's events: history, frames, shapes and tool changes. Called on the thread
// that raised the event (a worker thread included); records are copied whole by relays.
class PICTURECORE_EXPORT IDrawerEventHandler
{
public:
    // Where the event was raised: source file, function and line (-1 when unset).
    struct DrawerEventBase
    {
        std::string file;
        std::string function;
        int line = -1;
    };

    // The history changed (new entry, undo, redo, reset).
    struct DrawerEventUndo : DrawerEventBase
    {};

    // The current frame changed; `reason` is a ChangeKind.
    struct DrawerEventFrame : DrawerEventBase
    {
        int reason = 0;
    };

    // The unsaved-changes state may have changed.
    struct DrawerEventChangeToSave : DrawerEventBase
    {};

    // A preview frame to show in place of the current frame while a painting run is open.
    struct PICTURECORE_EXPORT DrawerEventFrameTemporary : DrawerEventBase
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;

        DrawerEventFrameTemporary();
        DrawerEventFrameTemporary(const DrawerEventFrameTemporary&);
        DrawerEventFrameTemporary& operator=(const DrawerEventFrameTemporary&);
        ~DrawerEventFrameTemporary();
    };

    // A foreground image to show above the frame (null hides it).
    struct PICTURECORE_EXPORT DrawerEventForeground : DrawerEventBase
    {
        boost::intrusive_ptr<Proc::IDataVideo> foreground;

        DrawerEventForeground();
        DrawerEventForeground(const DrawerEventForeground&);
        DrawerEventForeground& operator=(const DrawerEventForeground&);
        ~DrawerEventForeground();
    };

    // The current tool id changed; -1 is no tool.
    struct DrawerEventToolIdChange : DrawerEventBase
    {
        int toolId = -1;
    };

    // A shape record was added, changed or removed; `change` is a ChangeKind.
    struct DrawerEventShapeItem : DrawerEventBase
    {
        ShapeInfo shape;
        int change = 0;
    };

    // Why a frame or a shape changed: the `reason` of DrawerEventFrame and the `change` of
    // DrawerEventShapeItem. One number has one meaning for both; a removed shape comes with its
    // present flag clear, whatever the reason.
    //
    //   value  name                     frame event                 shape event
    //   0      CHANGE_NONE              a refresh, nothing new;     -
    //                                   an automatic selection
    //                                   that found nothing
    //   1      CHANGE_OPEN / ADDED      image opened                shape added by a call
    //   2      CHANGE_APPLY / UPDATED   new history entry           shape changed by a call, with
    //                                                               or without an entry
    //   3      CHANGE_UNDO              undo, rollback              shape as undo left it
    //   4      CHANGE_REDO              redo                        shape as redo left it
    //   5      CHANGE_HISTORY_RESET     reset to an earlier entry   shape as the reset left it
    //   6      CHANGE_CANVAS_RESET      painting run ended/dropped  -
    //   7      CHANGE_PAINT             live preview of a run;      a tool's replay of its shapes
    //                                   an automatic selection
    //                                   that found the foreground
    //   8      CHANGE_SESSION_RESTORED  session restored            shape of the restored session
    //   9      CHANGE_REMOVED           -                           shape removed by a call
    //   10     CHANGE_RENDERED          -                           shape merged or rendered in
    //   (1, 2, 9 and 10 mark calls; the kinds of undo, redo and resets tell what they did.)
    //
    // How the tools read them: the paint-mode switch and the retouch panels keep their mode on
    // 3 and 4 (undo, redo); the face cache drops its faces on 7, and on 3 and 4 after a tool
    // that changes faces; background removal and the denoise presets look for 0 and 7 (a refresh
    // and a live preview); the shape tools keep the selection unless the kind is 3; the text
    // panel ends a balloon's link to its text on 3, 4, 6 and 7; the collage tool re-reads its
    // layout on 3 and 4 and replays its shapes itself with 7; the rotate panel drops its slider
    // focus on 3, 4, 6 and 7.
    enum ChangeKind : int
    {
        CHANGE_NONE = 0,
        CHANGE_OPEN = 1,
        CHANGE_APPLY = 2,
        CHANGE_UNDO = 3,
        CHANGE_REDO = 4,
        CHANGE_HISTORY_RESET = 5,
        CHANGE_CANVAS_RESET = 6,
        CHANGE_PAINT = 7,
        CHANGE_SESSION_RESTORED = 8,
        CHANGE_REMOVED = 9,
        CHANGE_RENDERED = 10,
    };

    // The names the frame and shape events had before they shared the table.
    enum FrameReason : int
    {
        FRAME_REASON_NONE = CHANGE_NONE,
        FRAME_REASON_OPEN = CHANGE_OPEN,
        FRAME_REASON_APPLY = CHANGE_APPLY,
        FRAME_REASON_UNDO = CHANGE_UNDO,
        FRAME_REASON_REDO = CHANGE_REDO,
        FRAME_REASON_HISTORY_RESET = CHANGE_HISTORY_RESET,
        FRAME_REASON_CANVAS_RESET = CHANGE_CANVAS_RESET,
        FRAME_REASON_PAINT = CHANGE_PAINT,
        FRAME_REASON_SESSION_RESTORED = CHANGE_SESSION_RESTORED,
        // What an automatic selection of background removal found.
        FRAME_REASON_SELECTION_FOUND = CHANGE_PAINT,
        FRAME_REASON_NOTHING_FOUND = CHANGE_NONE,
    };

    enum ShapeChange : int
    {
        SHAPE_CHANGE_ADDED = CHANGE_OPEN,
        SHAPE_CHANGE_UPDATED = CHANGE_APPLY,
        SHAPE_CHANGE_REMOVED = CHANGE_REMOVED,
    };

    virtual void HandleUndo(const DrawerEventUndo& event) = 0;
    virtual void HandleFrame(const DrawerEventFrame& event) = 0;
    virtual void HandleChangeToSave(const DrawerEventChangeToSave& event) = 0;
    virtual void HandleFrameTemporary(const DrawerEventFrameTemporary& event) = 0;
    virtual void HandleForeground(const DrawerEventForeground& event) = 0;
    virtual void HandleToolIdChange(const DrawerEventToolIdChange& event) = 0;
    virtual void HandleChangeShapeItem(const DrawerEventShapeItem& event) = 0;
    virtual ~IDrawerEventHandler();
};

} // namespace Zantro::PictureCore
