// dirudu-bundle-pack: packs a source folder of asset bundles into bundle files and their
// manifest bundles (the layout is described in engine/bundles/AssetBundleWriter.h).
// Usage: dirudu-bundle-pack <source folder> <output folder> [<stamp file>]
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/bundles/AssetBundleWriter.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: dirudu-bundle-pack <source folder> <output folder> [<stamp file>]\n");
        return 2;
    }
    std::string error;
    if (!engine::AssetBundleWriter::PackFolder(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "dirudu-bundle-pack: %s\n", error.c_str());
        return 1;
    }
    if (argc == 4) std::ofstream(argv[3]) << "packed\n";
    return 0;
}
