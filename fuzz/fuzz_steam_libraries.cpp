#include "FuzzSupport.h"
#include "SteamLibraries.h"

// Steam's library list, as any file at its place may hold it: every path read
// is a text that was there, and reading never fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList libraries = ReadLibraryFolders(bytes);
    for (const QString &library : libraries)
        FUZZ_CHECK(!library.isEmpty() && library.size() <= bytes.size());
    return 0;
}
