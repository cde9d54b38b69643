/*
 * Describes one operation on a file: what to do, the file's name and extension, and how to encode
 * it. The constructor takes only the operation and the name; extension, codec and quality are set
 * afterwards. Values are stored as given, and emptiness depends on the operation alone.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of a file operation.
class EFFECTPARAMS_EXPORT SettingsEffectVideoIO : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // What is done with the file; 0 means nothing, the other values are the file effect's.
    enum Operation : std::int32_t
    {
        NoOperation = 0,
    };

    // Explicit, so a bare Operation is not silently turned into settings.
    explicit SettingsEffectVideoIO(Operation operation = NoOperation, const std::string& fileName = std::string())
        : operation_(operation), fileName_(fileName)
    {}

    Operation GetOperation() const { return operation_; }
    void SetOperation(Operation operation) { operation_ = operation; }
    const std::string& GetFileName() const { return fileName_; }
    // Name and extension are stored apart: setting one neither parses nor changes the other.
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    // Selects the format.
    const std::string& GetFileExtension() const { return fileExtension_; }
    void SetFileExtension(const std::string& extension) { fileExtension_ = extension; }
    const std::string& GetCodecID() const { return codecID_; }
    void SetCodecID(const std::string& codecID) { codecID_ = codecID; }
    int GetQuality() const { return quality_; }
    void SetQuality(int quality) { quality_ = quality; }

    // Codec and quality take no part.
    bool operator==(const SettingsEffectVideoIO& other) const
    {
        return operation_ == other.operation_ && fileName_ == other.fileName_ && fileExtension_ == other.fileExtension_;
    }
    bool operator!=(const SettingsEffectVideoIO& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Operation 0.
    bool IsEmpty() const override;

private:
    Operation operation_;
    std::string fileName_;
    std::string fileExtension_;
    std::string codecID_;
    // As operator== skips it, two objects that differ only in quality, say 1 and 5, are equal, so
    // equality does not prove the same encoding.
    int quality_ = 1;
};

} // namespace Zantro::Proc
