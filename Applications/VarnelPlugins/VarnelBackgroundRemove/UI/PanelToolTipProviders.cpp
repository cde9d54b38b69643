/*
 * Supplies the text, animation path and name of two instruction tips. Each text is looked up in
 * the "QObject" translation context on every call, so it follows the translator installed at that
 * moment.
 */
#include "PanelToolTipProviders.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <QCoreApplication>

namespace Zantro::Varnel::VarnelBackgroundRemove {

AutoSegmentationToolTipProvider::AutoSegmentationToolTipProvider(QObject* parent) : QObject(parent) {}

QString AutoSegmentationToolTipProvider::GetToolTipText()
{
    return QCoreApplication::translate("QObject", "AutoSegmentation description");
}

QString AutoSegmentationToolTipProvider::GetAnimationPath() const
{
    return TIP_GIF_TEMPLATE.arg(QString::fromStdString(TIP_ID_AUTO));
}

std::string AutoSegmentationToolTipProvider::GetToolTipName()
{
    // Without Q_OBJECT, metaObject() is QObject's own; adding the macro would change the name
    // returned here.
    return metaObject()->className();
}

CustomToolTipProvider::CustomToolTipProvider(QObject* parent) : QObject(parent) {}

QString CustomToolTipProvider::GetToolTipText()
{
    return QCoreApplication::translate("QObject", "Click \"Next step");
}

std::string CustomToolTipProvider::GetToolTipName()
{
    return metaObject()->className();
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
