// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gif_writer.h"

#include <gif_lib.h>

#include "byte_buffer.h"

namespace artwork {

namespace {
// Collects giflib's output, so the file is written like the others, with ordinary permissions.
int Collect(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* buffer = static_cast<ByteBuffer*>(gif->UserData);
    for (int i = 0; i < count; ++i) buffer->Put8(bytes[i]);
    return count;
}
}  // namespace

bool WriteGif(const PixelImage& image, const std::string& path) {
    ByteBuffer file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, Collect, &error);
    if (gif == nullptr) return false;
    EGifSetGifVersion(gif, true);

    std::vector<GifColorType> colours;
    for (const Rgb& colour : image.palette)
        colours.push_back({colour.red, colour.green, colour.blue});
    ColorMapObject* palette = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());

    // giflib wants writable rows; it gets a copy.
    std::vector<GifPixelType> pixels(image.pixels.begin(), image.pixels.end());
    bool written = palette != nullptr &&
                   EGifPutScreenDesc(gif, image.width, image.height, 8, 0, palette) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < image.height; ++y)
        written = EGifPutLine(gif, pixels.data() + y * image.width, image.width) == GIF_OK;

    GifFreeMapObject(palette);
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return written && closed && file.SaveTo(path);
}

}  // namespace artwork
