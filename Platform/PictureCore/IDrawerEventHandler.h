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

    // The current frame changed; `reason` is one of the FRAME_REASON_ codes.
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

    // A shape record was added, changed or removed; `change` is one of the SHAPE_CHANGE_ codes.
    struct DrawerEventShapeItem : DrawerEventBase
    {
        ShapeInfo shape;
        int change = 0;
    };

    enum FrameReason : int
    {
        FRAME_REASON_NONE = 0,
        FRAME_REASON_OPEN = 1,
        FRAME_REASON_APPLY = 2,
        FRAME_REASON_UNDO = 3,
        FRAME_REASON_REDO = 4,
        FRAME_REASON_HISTORY_RESET = 5,
        FRAME_REASON_CANVAS_RESET = 6,
        FRAME_REASON_PAINT = 7,
        FRAME_REASON_SESSION_RESTORED = 8,
    };

    enum ShapeChange : int
    {
        SHAPE_CHANGE_ADDED = 1,
        SHAPE_CHANGE_UPDATED = 2,
        SHAPE_CHANGE_REMOVED = 3,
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
