#pragma once
// Checks the quoted includes of the product folders against the targets' declared links.
//
// The manifest (written by the build) has one entry a line:
//   layer <folder> <rank>            lower ranks are lower layers
//   target <name> <folder> <mode>    mode: folder (every .cpp of the folder), tree (and of its
//                                    subfolders), files (only the files listed)
//   file <target> <path>             a source of the target, relative to the source root
//   link <target> <target>           a declared link
//   families <folder>                each subfolder of the folder that is no layer of its own is a
//                                    family: its targets never link another family's
//   headless <folder>                the targets of the folder (and below) reach, through their
//   clientside <folder>              links, no target of a client-side folder and no device target
//   device <target>                  a target that links a device library (SDL2, OpenAL, FreeType)
//   own <header> <folder>...         only files of those folders (and below; the tests too) include
//                                    the header
//   side <server|client> <target>    a program side's own target: it reaches no target of the
//                                    other side, the headless targets reach no client side and the
//                                    client-side targets no server side
// A header belongs to the target that builds the .cpp of the same name beside it, otherwise to the
// target that owns its folder (the nearest one up for trees). A file may include a header of its
// own target or of a target it links, directly or through its links. Outside NLib, no file defines a
// member of cltCommonLogic.
#include <string>
#include <vector>

namespace includecheck {

struct Problem {
    std::string file;  // relative to the source root
    int line = 0;      // 0 when the problem is not on a line
    std::string text;
};

// Reads the manifest and every product file under the root; the problems found, in path order.
// A manifest that cannot be read is one problem.
std::vector<Problem> Check(const std::string& manifestPath, const std::string& sourceRoot);

std::string Format(const Problem& p);

}  // namespace includecheck
