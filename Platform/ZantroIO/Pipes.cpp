/*
 * Implements the two ends of a named pipe on POSIX calls. OpenPipe makes the FIFO if asked, opens
 * it and checks what was opened, so both ends share the same rules. The input is non-blocking and
 * does its waiting in poll, which lets SetTimeout bound it; the output uses blocking writes. Both
 * loop until the whole request is done, and system errors become IOException through Fail.
 */
#include "Pipes.h"

#include "Internal/PipeInput.h"

#include <CoreIface/IOException.h>
#include <CoreIface/RefCounted.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zantro::Core {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& name)
{
    // Reads errno, so callers must not make another call that could change it between the failure
    // and this one.
    throw IOException(what + " " + name + ": " + std::strerror(errno));
}

// Makes the pipe or checks the existing one, then opens it with flags.
int OpenPipe(const std::string& name, bool create, int flags)
{
    // mkfifo fails if anything already has this name, so the creating side never takes over an
    // existing pipe.
    if (create && mkfifo(name.c_str(), S_IRUSR | S_IWUSR) != 0)
        Fail("Cannot make the pipe", name);
    // O_NOFOLLOW refuses a symbolic link as the last part of the name. O_CLOEXEC keeps the
    // descriptor out of programs started later; a writing end inherited there would hold back the
    // hang-up the reader relies on.
    const int fd = open(name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        Fail("Cannot open the pipe", name);
    struct stat info
    {};
    // Checks the open descriptor rather than the name, so the answer is about the very object that
    // will be used even if the name is replaced meanwhile.
    if (fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || info.st_uid != getuid()) {
        close(fd);
        // Set after close, which may change errno, and also because a wrong type or owner leaves
        // no error code of its own.
        errno = EPERM;
        Fail("Not a pipe of this user:", name);
    }
    return fd;
}

class InputEnd final : public RefCounted<Internal::PipeInput>
{
public:
    // name_ is declared before fd_, so it is already filled when OpenPipe uses it. O_NONBLOCK lets
    // the open return before a writer exists.
    InputEnd(std::string name, bool create)
        : name_(std::move(name)), fd_(OpenPipe(name_, create, O_RDONLY | O_NONBLOCK))
    {}
    ~InputEnd() override { close(fd_); }

    void SetTimeout(int milliseconds) override { timeout_ = milliseconds; }
    ioPath GetPath() const override { return name_; }
    std::uint64_t GetPosition() const override { return position_; }
    // What has been read and what is waiting now: a pipe has no known end.
    std::uint64_t GetSize() const override
    {
        int waiting = 0;
        ioctl(fd_, FIONREAD, &waiting);
        return position_ + static_cast<std::uint64_t>(waiting > 0 ? waiting : 0);
    }

    std::size_t Read(void* data, std::size_t size) override
    {
        auto* bytes = static_cast<char*>(data);
        std::size_t count = 0;
        while (count < size) {
            const ssize_t got = read(fd_, bytes + count, size - count);
            if (got > 0) {
                count += static_cast<std::size_t>(got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && errno != EAGAIN)
                Fail("Cannot read the pipe", name_);
            // Nothing waiting: before the writer first opens its end, read answers 0 too, so
            // only a hang-up ends the input.
            pollfd wait{fd_, POLLIN, 0};
            // The limit applies to one wait, not to the whole Read: data that arrives starts a new
            // wait with the full time, so a slow but active writer does not time out.
            const int ready = poll(&wait, 1, timeout_);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                errno = ETIMEDOUT;
                Fail("No answer through the pipe", name_);
            }
            if (ready < 0)
                Fail("Cannot wait for the pipe", name_);
            // Waiting data is reported together with a hang-up, so bytes left by a departed writer
            // are still read before the loop ends.
            if (!(wait.revents & POLLIN))
                break;
        }
        position_ += count;
        return count;
    }

private:
    std::string name_;
    int fd_;
    int timeout_ = -1;
    std::uint64_t position_ = 0;
};

class OutputEnd final : public RefCounted<IDataOutput>
{
public:
    // Read-write, so the open does not wait for the reader (Linux keeps a FIFO's writes in order).
    OutputEnd(std::string name, bool create) : name_(std::move(name)), fd_(OpenPipe(name_, create, O_RDWR)) {}
    ~OutputEnd() override { close(fd_); }

    ioPath GetPath() const override { return name_; }
    std::uint64_t GetSize() const override { return written_; }
    std::int64_t GetStatus() const override { return status_; }

    void Write(const void* data, std::size_t size) override
    {
        const auto* bytes = static_cast<const char*>(data);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t put = write(fd_, bytes + done, size - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                // Kept for GetStatus, since the exception carries the error as text.
                status_ = errno;
                Fail("Cannot write the pipe", name_);
            }
            done += static_cast<std::size_t>(put);
        }
        // Reached when all bytes are out; a write that throws midway does not add to the total.
        written_ += done;
    }

private:
    std::string name_;
    int fd_;
    std::uint64_t written_ = 0;
    std::int64_t status_ = 0;
};

} // namespace

DataInputPtr DataInputPipe::Create(const std::string& name, bool create)
{
    return new InputEnd(name, create);
}

DataOutputPtr DataOutputPipe::Create(const std::string& name, bool create)
{
    return new OutputEnd(name, create);
}

} // namespace Zantro::Core
