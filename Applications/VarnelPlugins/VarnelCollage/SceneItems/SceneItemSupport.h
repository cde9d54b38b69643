#pragma once

class QGraphicsScene;
class QGraphicsView;

namespace Zantro::Varnel::VarnelCollage {

// The canvas view of the scene the collage items are made on; throws std::invalid_argument for
// a scene without a view.
QGraphicsView& FirstView(QGraphicsScene* scene);
// What the collage items do for the resize and turn operations they do not support.
[[noreturn]] void NotImplemented();

} // namespace Zantro::Varnel::VarnelCollage
