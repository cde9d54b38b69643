/*
 * Defines the special members of the two events that carry an image. They live here because
 * intrusive_ptr needs the complete IDataVideo to count references, and the header only declares
 * it. Copying an event shares its image.
 */
#include "IDrawerEventHandler.h"

#include <ProcIface/IDataVideo.h>

namespace Zantro::PictureCore {

using Handler = IDrawerEventHandler;

Handler::DrawerEventFrameTemporary::DrawerEventFrameTemporary() = default;
Handler::DrawerEventFrameTemporary::DrawerEventFrameTemporary(const DrawerEventFrameTemporary&) = default;
Handler::DrawerEventFrameTemporary&
Handler::DrawerEventFrameTemporary::operator=(const DrawerEventFrameTemporary&) = default;
Handler::DrawerEventFrameTemporary::~DrawerEventFrameTemporary() = default;

// The foreground starts null, which means hide.
Handler::DrawerEventForeground::DrawerEventForeground() = default;
Handler::DrawerEventForeground::DrawerEventForeground(const DrawerEventForeground&) = default;
Handler::DrawerEventForeground& Handler::DrawerEventForeground::operator=(const DrawerEventForeground&) = default;
Handler::DrawerEventForeground::~DrawerEventForeground() = default;

IDrawerEventHandler::~IDrawerEventHandler() = default;

} // namespace Zantro::PictureCore
