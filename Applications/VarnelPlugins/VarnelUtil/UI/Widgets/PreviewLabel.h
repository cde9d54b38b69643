#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <ConfIface/FrameInfo.h>
#include <Paramstore/SettingsResizer.h>

#include <QLabel>
#include <QPixmap>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel {

// Shows an engine frame scaled to a requested size, either flattened onto white or over the
// background pattern that the style sheet names with qproperty-BackgroundTransparency.
class VARNELUTIL_EXPORT PreviewLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString BackgroundTransparency MEMBER backgroundPath NOTIFY bgPathChanged)

public:
    PreviewLabel();
    explicit PreviewLabel(QWidget* parent);
    ~PreviewLabel() override;

    void SetResizeMode(Proc::SettingsResizer::CustomModes mode);
    // The size of the next previews; until it is set, the first preview takes the label's size.
    void SetPreviewFrameInfo(const Conf::FrameInfo& info);

    // A scaled copy of the frame; without transparency its transparent parts become white.
    boost::intrusive_ptr<Proc::IDataVideo> GeneratePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                           bool showTransparency);
    // Shows the frame as it is.
    void SetPreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool showTransparency);
    void UpdatePreview(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, bool showTransparency);

signals:
    void bgPathChanged();

private:
    void DrawBackgroundTransparency();

    QString backgroundPath;
    QPixmap background;
    Proc::SettingsResizer::CustomModes resizeMode = Proc::SettingsResizer::CUSTOM_KEEP_PROPORTIONS;
    Conf::FrameInfo frameInfo;
    bool frameInfoSet = false;
};

} // namespace Zantro::Varnel
