/*
 * Builds a sunken horizontal QFrame; the parent owns it, or the caller when the parent is null.
 */
#include "HorizontalLine.h"

#include <QFrame>

namespace Zantro::Varnel {

QFrame* HorizontalLine(QWidget* parent, const char* objectName)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(objectName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace Zantro::Varnel
