#pragma once

#include <ConfStore/ConfStoreExport.h>

#include <PictureUtilInt/ISerializer.h>

#include <string>

class QString;

namespace Zantro::PictureUtil {
class ISerializableBase;
}

namespace Zantro::ConfStore {

class IParserConfigBase;

// Reads and writes the JSON configuration files of the modules.
//
// Where a file is found: an absolute path (or a Qt resource path ":/...") is used as it stands,
// also with a module; a module's bare file name is the module's shipped resource
// ":/<module>/configs/<file>"; without a module the file is a path.
//
// The configuration node: a document whose top-level object holds an object "config" (beside
// "schemaVersion" inside it) is read from that object; any other document from its top-level
// object. The same rule serves every reader; Fill writes the "config" form.
class CONFSTORE_EXPORT BaseConfig
{
public:
    BaseConfig();
    virtual ~BaseConfig();

    // Reads the document and calls parser.Deserialize once with its configuration node. Returns
    // false, with a warning in the log, when the file is missing or cannot be read. Bad content
    // (not JSON, not an object, or whatever Deserialize throws for missing keys or wrong types):
    // with throwOnError the exception leaves Parse, with the file attached (ConfigException for
    // the document itself, the reader's own exception otherwise); without it the failure is
    // logged at error level and Parse returns false.
    bool Parse(IParserConfigBase& parser, const std::string& module, const std::string& file, bool throwOnError) const;

    // Writes {"config": {"schemaVersion": 0, ...object.Serialize...}} to path, replacing the file
    // only once the whole text is written. Returns false, logged at error level, when it cannot.
    static bool Fill(const PictureUtil::ISerializableBase& object, const std::string& path);

    // The Qt resource path of a file a module ships in a folder: ":/<module>/<folder>/<name>".
    static QString ResourcePath(const std::string& module, const std::string& name, const std::string& folder);

    // The file that Parse reads for (module, file).
    static QString Locate(const std::string& module, const std::string& file);

protected:
    // Hands the configuration node to the parser; the default calls its Deserialize.
    virtual void Deliver(IParserConfigBase& parser, const PictureUtil::ConstSerializerPtr& node) const;
};

} // namespace Zantro::ConfStore
