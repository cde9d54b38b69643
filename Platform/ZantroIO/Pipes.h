#pragma once

#include <ZantroIO/DataStreams.h>

#include <string>

namespace Zantro::Core {

// The two ends of a named pipe between two processes of one user. name is a file path; keep it
// in the private temporary folder (PictureUtil::GetPrivateTempPath). The launching side passes
// create true: the pipe is made with mode 0600 and must not exist yet. The launched side passes
// false and opens only a pipe of its own user. Failures throw IOException.
class ZANTROIO_EXPORT DataInputPipe
{
public:
    // Read waits for data; it returns fewer bytes than asked only when the writer has gone.
    static DataInputPtr Create(const std::string& name, bool create);
};

class ZANTROIO_EXPORT DataOutputPipe
{
public:
    // Opens at once, even before the reader has opened its end.
    static DataOutputPtr Create(const std::string& name, bool create);
};

} // namespace Zantro::Core
