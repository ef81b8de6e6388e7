/*
 * Exercises the picture-file helpers. IsValidImageFile judges a file by its leading bytes, its
 * size and whether its name ends exactly in ".png". FixPngExtension moves PNG content stored under
 * another name to the ".png" name. MapImageHasContent decodes by extension and looks for painted
 * pixels in a few patches, among them the centre and the corners. SaveBitmapByExtension writes
 * JPEG, PNG or BMP by extension and replaces the target through a part file, so failures leave the
 * old file whole. Each test works in its own temporary folder.
 */
#include "core/image_files.h"

#include "core/jpeg_codec.h"
#include "core/png_codec.h"
#include "core/whole_file.h"
#include "platform/file_attributes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zx {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// The signature literals are built with an explicit length so their embedded zero bytes are kept.
// The Exif literal is split so that the escape \x00 does not swallow the following E, which is a
// hex digit.
const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);
const std::string kJfifStart("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01", 12);
const std::string kExifStart("\xFF\xD8\xFF\xE1\x10\x00"
                             "Exif\x00\x00",
                             12);

// Pads head with 'x' up to size bytes, so size must be at least head.size().
std::string Padded(const std::string& head, std::size_t size)
{
    return head + std::string(size - head.size(), 'x');
}

std::string ErrorPage(std::size_t size)
{
    return Padded("<html><body>Service temporarily unavailable", size);
}

TEST(IsValidImageFile, DecidesBySignatureSizeAndExtension)
{
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    // A PNG signature under the ".jpg" name needs more than 3000 bytes (3001 passes, 3000 fails).
    // A JFIF start passes at any size, while an Exif start needs more than 3000 bytes. A page of
    // text never passes, at any size.
    const Case cases[] = {
        {"Tile.png", Padded(kPngSignature, 200), true},
        {"Tile.jpg", Padded(kPngSignature, 3001), true},  // PNG answer under the JPEG name
        {"Tile.jpg", Padded(kPngSignature, 3000), false},
        {"mapa.jpg", Padded(kJfifStart, 400), true},       // marked: size does not matter
        {"mapa.jpg", Padded(kExifStart, 3000), false},
        {"mapa.jpg", Padded(kExifStart, 3001), true},
        {"mapa.jpg", ErrorPage(2000), false},
        {"mapa.png", ErrorPage(2000), false},
        {"mapa.jpg", ErrorPage(50000), false},             // a large error page is no picture
        {"mapa.PNG", Padded(kPngSignature, 3001), true},   // only ".png" exactly takes the PNG rule
        {"mapa.png", "\x89PN", false},                     // shorter than the signature
        {"mapa.jpg", "", false},
    };
    for (const Case& c : cases) {
        const auto file = dir.file(c.name);
        WriteFileBytes(file, c.bytes);
        EXPECT_EQ(IsValidImageFile(file), c.valid) << c.name << " of " << c.bytes.size() << " bytes";
    }
    // A missing file and a folder are both rejected.
    EXPECT_FALSE(IsValidImageFile(dir.file("missing.png")));
    EXPECT_FALSE(IsValidImageFile(dir.path()));
}

TEST(FixPngExtension, RenamesPngContentReplacingAnOlderFile)
{
    test::TempDir dir;
    const std::string png = Padded(kPngSignature, 3500);
    WriteFileBytes(dir.file("Tile.jpg"), png);
    WriteFileBytes(dir.file("Tile.png"), "older tile");
    // PNG bytes under Tile.jpg replace the existing Tile.png. JPEG content, a file already named
    // ".png" and a missing file are all left as they are.
    FixPngExtension(dir.file("Tile.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("Tile.jpg")));
    EXPECT_EQ(ReadFileBytes(dir.file("Tile.png")), png);

    // Already named so: the picture must survive.
    FixPngExtension(dir.file("Tile.png"));
    EXPECT_EQ(ReadFileBytes(dir.file("Tile.png")), png);

    const std::string jpeg = Padded(kJfifStart, 500);
    WriteFileBytes(dir.file("mapa.jpg"), jpeg);
    FixPngExtension(dir.file("mapa.jpg"));
    EXPECT_EQ(ReadFileBytes(dir.file("mapa.jpg")), jpeg);
    FixPngExtension(dir.file("missing.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.png")));
}

// Paints the rectangle dark green, including both bounds in x and y.
void Paint(RasterImage& image, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = 20;
            p[1] = 90;
            p[2] = 40;
        }
}

TEST(MapImageHasContent, LooksAtTheFivePatches)
{
    test::TempDir dir;
    std::string unsaved;
    struct Case {
        const char* what;
        std::vector<std::array<int, 4>> painted;  // x0, x1, y0, y1
        bool content;
    };
    // Each case starts from a white 800 × 620 picture.
    const Case cases[] = {
        {"all white", {}, false},
        {"centre painted", {{380, 420, 280, 320}}, true},
        {"bottom right corner painted", {{780, 799, 580, 600}}, true},
        // The top right patch has 20 x 21 = 420 pixels inside the picture;
        // 370 painted leave exactly 50 white: content.
        {"top right with 50 white left", {{780, 799, 0, 17}, {780, 789, 18, 18}}, true},
        {"top right with 51 white left", {{780, 799, 0, 17}, {780, 788, 18, 18}}, false},
    };
    for (const Case& c : cases) {
        RasterImage image(800, 620);
        for (const auto& r : c.painted)
            Paint(image, r[0], r[1], r[2], r[3]);
        const auto png = dir.file("mapa.png");
        ASSERT_TRUE(SavePngFile(png, image, unsaved));
        EXPECT_EQ(MapImageHasContent(png), c.content) << c.what;
    }

    // The JPEG path by the upper-case extension: white stays exactly white.
    RasterImage white(800, 620);
    ASSERT_TRUE(SaveJpegFile(dir.file("mapa.JPG"), white, unsaved));
    EXPECT_FALSE(MapImageHasContent(dir.file("mapa.JPG")));
    RasterImage centre(800, 620);
    Paint(centre, 360, 440, 260, 340);
    ASSERT_TRUE(SaveJpegFile(dir.file("mapa.jpg"), centre, unsaved));
    EXPECT_TRUE(MapImageHasContent(dir.file("mapa.jpg")));

    // A smaller picture: pixels outside it never count as white.
    ASSERT_TRUE(SavePngFile(dir.file("small.png"), RasterImage(400, 300), unsaved));
    EXPECT_TRUE(MapImageHasContent(dir.file("small.png")));
}

TEST(MapImageHasContent, UndecodableFilesCountAsBlankWithoutCrashing)
{
    test::TempDir dir;
    std::string unsaved;
    RasterImage image(800, 620);
    Paint(image, 380, 420, 280, 320);
    ASSERT_TRUE(SavePngFile(dir.file("good.png"), image, unsaved));
    ASSERT_TRUE(SaveJpegFile(dir.file("good.jpg"), image, unsaved));
    const std::string png = ReadFileBytes(dir.file("good.png"));
    const std::string jpeg = ReadFileBytes(dir.file("good.jpg"));

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string corruptPng = png;
    corruptPng[20] ^= 0x55;  // inside the header chunk: its checksum fails
    // Error pages, truncated or corrupted files, a bare JPEG start, PNG bytes decoded as JPEG and
    // an empty file must all come back as blank instead of failing.
    const Case cases[] = {
        {"page.png", ErrorPage(5000)},
        {"page.jpg", ErrorPage(5000)},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"corrupt.png", corruptPng},
        {"cut.jpg", jpeg.substr(0, 300)},
        {"signature.jpg", "\xFF\xD8\xFF"},
        {"png.jpg", png},  // decoded as JPEG by its name
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        WriteFileBytes(dir.file(c.name), c.bytes);
        EXPECT_FALSE(MapImageHasContent(dir.file(c.name))) << c.name;
    }
    EXPECT_FALSE(MapImageHasContent(dir.file("missing.png")));
}

TEST(SaveBitmapByExtension, WritesTheFormatOfTheExtension)
{
    test::TempDir dir;
    std::string unsaved;
    // A 3 × 2 picture coloured 10, 20, 30, with channel 0 of pixel (2, 1) set to 200.
    RasterImage image(3, 2, 10, 20, 30);
    image.pixel(2, 1)[0] = 200;
    struct Case {
        const char* name;
        std::string magic;
    };
    // Only ".jpg" and ".png", in any letter case, pick JPEG or PNG. ".jpeg" and a name without an
    // extension fall back to BMP.
    const Case cases[] = {
        {"picture.jpg", "\xFF\xD8\xFF"}, {"picture.JPG", "\xFF\xD8\xFF"}, {"picture.png", kPngSignature},
        {"picture.Png", kPngSignature},  {"picture.bmp", "BM"},          {"picture.jpeg", "BM"},
        {"picture", "BM"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveBitmapByExtension(dir.file(c.name), image, unsaved)) << c.name;
        EXPECT_EQ(ReadFileBytes(dir.file(c.name)).substr(0, c.magic.size()), c.magic) << c.name;
    }

    RasterImage back;
    ASSERT_TRUE(LoadPngFile(dir.file("picture.png"), back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    // PNG is lossless, so the pixels come back exactly.
    EXPECT_EQ(back.rgba, image.rgba);

    // 3 pixels of 3 bytes pad each row to 12 bytes; rows run from the bottom, BGR.
    const std::string bmp = ReadFileBytes(dir.file("picture.bmp"));
    // The BMP header is 54 bytes. The bottom row (y = 1) comes first, and pixel 2 sits at offset 6
    // as blue 30, green, then red 200. The next row's pixel 2 red is the 10 at offset 12 + 8.
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 6]), 30);
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 8]), 200);
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 12 + 8]), 10);

    // A missing folder makes the save fail, and the message names only the file's base name. An
    // empty image is refused.
    EXPECT_FALSE(SaveBitmapByExtension(dir.path() / "no-such-folder" / "picture.png", image, unsaved));
    EXPECT_EQ(unsaved, "Soubor picture.png nelze uložit");
    EXPECT_FALSE(SaveBitmapByExtension(dir.file("empty.bmp"), RasterImage(), unsaved));
}

// Every picture format replaces its file as every other save does: a failed
// write keeps the old file whole and leaves nothing beside it, a read-only file
// is refused untouched.
TEST(SaveBitmapByExtension, KeepsTheOldFileOnAFailedWriteAndRefusesAReadOnlyOne)
{
    test::TempDir dir;
    const RasterImage image(40, 30, 10, 20, 30);
    const std::string old = "old picture bytes that must survive";
    for (const char* name : {"mapa.jpg", "mapa.bmp", "mapa.png"}) {
        const auto target = dir.file(name);
        WriteFileBytes(target, old);
        // The part file opens, but every write into it fails: the disk is full.
        std::filesystem::create_symlink("/dev/full", PartFileName(target.string()));
        std::string message;
        EXPECT_FALSE(SaveBitmapByExtension(target, image, message)) << name;
        EXPECT_EQ(message, "Soubor " + std::string(name) + " nelze uložit");
        EXPECT_EQ(ReadFileBytes(target), old) << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(PartFileName(target.string()))))
            << name;

        ASSERT_TRUE(platform::SetReadOnly(target, true));
        message.clear();
        EXPECT_FALSE(SaveBitmapByExtension(target, image, message)) << name;
        // A read-only target is refused with its own message and left untouched. Clearing the
        // attribute lets the third save succeed.
        EXPECT_EQ(message, kReadOnlyTargetMessage);
        EXPECT_EQ(ReadFileBytes(target), old) << name;
        platform::ClearReadOnly(target);

        ASSERT_TRUE(SaveBitmapByExtension(target, image, message)) << name;
        EXPECT_NE(ReadFileBytes(target), old) << name;
    }
    // Only the three pictures remain, with no part files beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

// The disk fills up halfway through the picture: a file-size limit of 4 KiB in
// a child process cuts every write after it.  The old picture stays whole and
// no part is left beside it.
TEST(SaveBitmapByExtension, KeepsTheOldFileWhenTheDiskFillsUpHalfway)
{
    test::TempDir dir;
    // Bytes from a linear congruential generator with a fixed seed, so every run draws the same
    // noise. Noise compresses poorly, which makes each format write well past the 4096-byte limit.
    RasterImage noise(120, 90);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise.rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    const std::string old(3000, 'o');
    for (const char* name : {"mapa.jpg", "mapa.bmp", "mapa.png"}) {
        const auto target = dir.file(name);
        WriteFileBytes(target, old);
        // The file-size limit is set only in the forked child, so the parent and the rest of the
        // tests keep writing normally.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing
            // the process, so the save itself must handle the failure.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::string message;
            const bool saved = SaveBitmapByExtension(target, noise, message);
            // The child reports 0 only if the save failed with the expected message. _exit leaves
            // without running the parent's cleanup in the child.
            _exit(!saved && message == "Soubor " + std::string(name) + " nelze uložit" ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
        // The parent checks that the 3000-byte old picture, written before the fork and below the
        // limit, is still whole.
        EXPECT_EQ(ReadFileBytes(target), old) << name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

} // namespace
} // namespace zx
