#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/RefCounted.h>
#include <Paramstore/Color.h>
#include <PictureUtilInt/ISerializable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Zantro::PictureCore {

// What the background removal puts behind the cut-out: a colour (transparent with alpha 0), or
// an image file, scaled to cover the picture but to no more than the size limit.
class PICTURECORE_EXPORT BackgroundSettings final : public RefCounted<IRefCountable>, public PictureUtil::ISerializable
{
public:
    static const char* CLASS_ID;

    BackgroundSettings();
    BackgroundSettings(const BackgroundSettings& other);
    ~BackgroundSettings() override;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The image file (UTF-8); empty for a colour.
    const std::string& GetBgFileName() const { return fileName_; }
    void SetBgFileName(const std::string& fileName) { fileName_ = fileName; }
    // The largest size the background image is loaded at; 0 for no limit.
    std::uint32_t GetSizeLimitWidth() const { return limitWidth_; }
    std::uint32_t GetSizeLimitHeight() const { return limitHeight_; }
    void SetSizeLimit(std::uint32_t width, std::uint32_t height);

    bool operator==(const BackgroundSettings& other) const;
    bool operator!=(const BackgroundSettings& other) const { return !(*this == other); }

    std::string GetClassId() const override { return CLASS_ID; }
    void Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const override;
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

private:
    Color color_ = Color(0, 0, 0, 0);
    std::string fileName_;
    std::uint32_t limitWidth_ = 0;
    std::uint32_t limitHeight_ = 0;
};

} // namespace Zantro::PictureCore
