/*
 * Checks a chart's output path before anything is written. An empty name, a dangling symbolic
 * link, or a path that is, or leads to, anything but a regular file gives a message. A new name or
 * a regular file gives an empty string.
 */
#include "lab/files/picture_target.h"

#include "runtime/file_kind.h"
#include "runtime/visible_text.h"

namespace gasort {

std::string pictureTargetProblem(const std::string& file) {
    const std::string shown = visible(file);
    if (file.empty()) return "the chart file name is empty";
    // linkKind judges the name itself and fileKind what it leads to, so a link to nothing can be
    // told apart from a name that does not exist.
    const FileKind name = linkKind(file);
    if (name == FileKind::Missing) return {};  // a new name
    const FileKind target = fileKind(file);
    const bool link = name == FileKind::Link;
    if (link && target == FileKind::Missing) {
        return "the chart file " + shown + " is a symbolic link to nothing; name another file";
    }
    // A folder and a device are named as such; a FIFO or any other kind reads "not a regular
    // file".
    if (target != FileKind::Regular) {
        const char* kind = target == FileKind::Folder   ? "a folder"
                           : target == FileKind::Device ? "a device"
                                                        : "not a regular file";
        return "the chart file " + shown + (link ? " leads to " : " is ") + kind +
               "; a chart goes only to a regular file or a new name";
    }
    return {};
}

}  // namespace gasort
