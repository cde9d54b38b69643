#include "FormColumn.h"

#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelRetouch {

QVBoxLayout* FormColumn(QWidget* owner, const char* name, const QMargins& margins)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace Zantro::Varnel::VarnelRetouch
