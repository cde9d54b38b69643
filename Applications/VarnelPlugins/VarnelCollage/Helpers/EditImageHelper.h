#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <PictureCore/ICoreEventHandler.h>

#include <QObject>

#include <boost/intrusive_ptr.hpp>

#include <memory>

class QImage;
class QString;

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelCollage {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

// Loads the photos of the cells and edits them in place.
class VARNELCOLLAGE_EXPORT IEditImageHelper
{
public:
    virtual ~IEditImageHelper();
    virtual Frame LoadFile(const QString& path) = 0;
    virtual Frame ImageToFrame(const QImage& image) = 0;
    virtual void AutoEnhance(Frame& frame) = 0;
    virtual void Rotate(Frame& frame, bool clockwise) = 0;
    virtual void Flip(Frame& frame, bool horizontal) = 0;
};

// Reports unreadable photos on the connector's THROW id and remembers the folder of the last
// photo under OPEN_COLLAGE_KEY.
class VARNELCOLLAGE_EXPORT EditImageHelper : public QObject, public IEditImageHelper
{
    Q_OBJECT
public:
    static const std::string OPEN_COLLAGE_KEY;
    // A cell photo larger than this is refused before it is decoded.
    static constexpr std::int64_t MAX_PIXELS = 100'000'000;

    // Throws std::runtime_error when the effect factory lacks one of the edits.
    explicit EditImageHelper(QObject* parent = nullptr);
    ~EditImageHelper() override;

    // Null for a missing file, and for an unreadable one after reporting it.
    Frame LoadFile(const QString& path) override;
    Frame ImageToFrame(const QImage& image) override;
    void AutoEnhance(Frame& frame) override;
    void Rotate(Frame& frame, bool clockwise) override;
    void Flip(Frame& frame, bool horizontal) override;

signals:
    void throwEvent(const PictureCore::ICoreEventHandler::ThrowEvent& event);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
