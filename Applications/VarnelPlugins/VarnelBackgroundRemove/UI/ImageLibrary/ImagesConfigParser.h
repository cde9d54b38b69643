#pragma once

#include <ConfStore/IParserConfigBase.h>

#include <QString>

#include <vector>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// One stock background of the library's catalogue.
struct ImageEntry
{
    QString name;
    // No cell in the grid, though it is downloaded and may be picked at random.
    bool hidden = false;
    // The UI locale a random pick may take it for; empty: every locale.
    QString locale;
};

// Reads the stock backgrounds of "Images-utf8-photo.json". The names become a file name, an
// address and a style sheet, so only plain names are taken; other entries are skipped.
class ImagesConfigParser : public ConfStore::IParserConfigBase
{
public:
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& root) override;

    // Letters, digits, '_' and '-', 1 to 64 of them.
    static bool IsSafeName(const QString& name);

    std::vector<ImageEntry> items;
};

// The built-in catalogue, or the downloaded one while it reads.
std::vector<ImageEntry> ReadImagesConfig();

} // namespace Zantro::Varnel::VarnelBackgroundRemove
