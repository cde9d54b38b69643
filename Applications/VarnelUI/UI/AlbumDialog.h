#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <ShareProtocol/Ability.h>

#include <QDialog>

#include <memory>

namespace Zantro::Varnel {

// Asks for a new album's name (up to 255 characters), message and privacy. Accepting fills the
// caller's record (its identifier is left alone); rejecting leaves it as it was. Talks to no service.
class VARNELUI_EXPORT AlbumDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_NAME_LENGTH = 255;

    AlbumDialog(Social::Ability::Albums::Album* album, QWidget* parent);
    ~AlbumDialog() override;

private:
    void Create();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
