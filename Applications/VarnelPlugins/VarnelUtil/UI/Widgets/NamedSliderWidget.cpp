/*
 * Construction registers the slider's valueChanging signal as an emitter of UPDATE_SETTINGS with
 * the objects connector, so an owner needs no connection of its own for settings to follow a drag.
 */
#include <VarnelUtil/UI/Widgets/NamedSliderWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

NamedSliderWidget::NamedSliderWidget(QWidget* parent, Qt::WindowFlags flags) : AbstractSliderWidget(parent, flags)
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::UPDATE_SETTINGS, this,
                                            &NamedSliderWidget::valueChanging, false);
}

NamedSliderWidget::~NamedSliderWidget() = default;

} // namespace Zantro::Varnel
