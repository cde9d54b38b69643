#pragma once

#include <ZantroIO/ZantroIOExport.h>

#include <CoreIface/IDataInput.h>
#include <CoreIface/IDataOutput.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::Core {

using DataInputPtr = boost::intrusive_ptr<IDataInput>;
using DataOutputPtr = boost::intrusive_ptr<IDataOutput>;

// Appends to target, which must outlive the output.
class ZANTROIO_EXPORT DataOutputString
{
public:
    static DataOutputPtr Create(std::string& target);
};

// Reads a copy of text.
class ZANTROIO_EXPORT DataInputString
{
public:
    static DataInputPtr Create(const std::string& text);
};

// Reads size bytes at data without copying them; the memory must outlive the input.
class ZANTROIO_EXPORT DataInputMemory
{
public:
    static DataInputPtr Create(const void* data, std::size_t size);
};

// Reads a file; throws Exception (with TagFilename) when it cannot be opened.
class ZANTROIO_EXPORT DataInputFile
{
public:
    static DataInputPtr Create(const ioPath& path);
};

// A fresh, unused file name in the user's private temporary folder; the file is not created.
ZANTROIO_EXPORT std::string GenerateTempFileName();

} // namespace Zantro::Core
