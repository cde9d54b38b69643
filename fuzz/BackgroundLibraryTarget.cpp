#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <VarnelBackgroundRemove/UI/ImageLibrary/ImagesConfigParser.h>

#include <ConfStore/BaseConfig.h>

namespace Zantro::Fuzz {

// A downloaded background library catalogue: every name it yields becomes a file name, an
// address and a style sheet, so each must be a plain name.
int FuzzBackgroundLibrary(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteInput(QStringLiteral("backgrounds.json"), Bytes(data, size));
    Varnel::VarnelBackgroundRemove::ImagesConfigParser parser;
    ConfStore::BaseConfig().Parse(parser, {}, path.toStdString(), false);
    for (const Varnel::VarnelBackgroundRemove::ImageEntry& entry : parser.items) {
        Check(Varnel::VarnelBackgroundRemove::ImagesConfigParser::IsSafeName(entry.name), "an unsafe name passed");
        Check(!entry.name.contains('/') && !entry.name.contains('.') && !entry.name.contains('%'),
              "a name that leaves its folder or address part");
    }
    return 0;
}

} // namespace Zantro::Fuzz
