#pragma once

#include <string>
#include <string_view>

namespace gasort {

// A text file written through an output buffer. Opening reports failure as a result code;
// a failed write or close raises InOutError. Text reaches the disk as the buffer fills, when
// the owner hands it over, and completely when the file is closed.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();  // releases the file without writing what is still buffered

    // Creates the file, or empties an existing one. Returns 0 or the system's error number.
    // Only a regular file (or a new name) is taken, and only when no other writer holds it:
    // a FIFO, a device or a folder fails at once, and so does a file another program records
    // to, which is left as it is.
    int open(const std::string& path);
    void write(std::string_view text);
    // Hands what is buffered to the system; the file's bytes stay a prefix of its final text.
    void flush();
    // Writes out the buffer and releases the file; the file is released even when that fails.
    void close();
    bool isOpen() const { return fd_ >= 0; }

    static constexpr std::size_t kBufferSize = 4096;

private:
    int fd_ = -1;
    std::string buffer_;
};

}  // namespace gasort
