#pragma once

#include <VarnelEffects/VarnelEffectsExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QObject>
#include <QPixmap>
#include <QSize>

namespace Zantro::PictureCore {
class EffectsSettings;
struct PreviewParams;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel::VarnelEffects {

// Renders presets' thumbnails from the open image through the drawer, at one size for all. A
// pending entry of the effects tool is left out: thumbnails show the image it applies to.
class VARNELEFFECTS_EXPORT PreviewGenerator : public QObject, public virtual IWorkspaceUser
{
    Q_OBJECT

public:
    explicit PreviewGenerator(QObject* parent = nullptr);
    ~PreviewGenerator() override;

    // The thumbnail; the placeholder without an image or when the engine cannot render it.
    QPixmap GetPreview(const PictureCore::EffectsSettings& settings, const PictureCore::PreviewParams& params) const;
    QSize GetPreviewSize() const;

    static const QSize PREVIEW_SIZE;
    static const char PLACEHOLDER[];
};

} // namespace Zantro::Varnel::VarnelEffects

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelEffects::PreviewGenerator*)
