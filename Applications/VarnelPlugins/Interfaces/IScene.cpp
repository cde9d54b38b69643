/*
 * Hands the parent to QGraphicsScene, so a non-null parent deletes the scene with itself.
 */
#include "IScene.h"

namespace Zantro::Varnel {

IScene::IScene(QObject* parent) : QGraphicsScene(parent) {}

IScene::~IScene() = default;

} // namespace Zantro::Varnel
