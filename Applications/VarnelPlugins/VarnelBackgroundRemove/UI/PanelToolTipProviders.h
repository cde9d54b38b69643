#pragma once

#include <Interfaces/IToolTipProvider.h>

#include <QObject>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The automatic selection's instruction tip. No meta-object of its own: the tip remembers its
// state under "QObject" and its own object name.
class AutoSegmentationToolTipProvider : public QObject, public virtual IToolTipProvider
{
public:
    explicit AutoSegmentationToolTipProvider(QObject* parent);

    QString GetToolTipText() override;
    QString GetAnimationPath() const override;
    std::string GetToolTipName() override;
};

// The hint that points at "Adjust edges".
class CustomToolTipProvider : public QObject, public virtual IToolTipProvider
{
public:
    explicit CustomToolTipProvider(QObject* parent);

    QString GetToolTipText() override;
    std::string GetToolTipName() override;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
