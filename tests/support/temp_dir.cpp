/*
 * Ties a temporary folder's life to one object through mkdtemp and remove_all.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

namespace orvello::testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvello-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Filesystem errors are dropped here, since an exception leaving a destructor ends the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace orvello::testing
