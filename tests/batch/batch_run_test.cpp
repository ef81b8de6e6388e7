/*
 * Drives RunBatch end to end with the BatchTest fixture. Each test chooses an output format with
 * UseFormat and names input and output files in a temporary folder. It runs the batch against a
 * recording UI and a faked platform, then checks the written bytes, the counters in batchRun and
 * computedPoints, and the message boxes shown. Refused or failed runs must leave existing files
 * unchanged and no .zxpart file behind, and the final-write test expects the target to be replaced
 * only at the end. The last tests pin how the input kind follows from the file extension and the
 * filter index.
 */
#include "batch/output_sink.h"
#include "batch/point_writers.h"
#include "core/c_format.h"
#include "platform/file_attributes.h"
#include "tests/batch/batch_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace zx::test {
namespace {

namespace fs = std::filesystem;

// Adds helpers for setting the run's two file names and reading the run's outcome.
class BatchRunTest : public BatchTest {
public:
    void Files(const std::string& input, const std::string& output)
    {
        batchRun.BatchInputFile = input;
        batchRun.BatchOutputFile = output;
    }
    std::string LastMessage() const
    {
        // The last box shown is the run's verdict. With no box shown this returns an empty string,
        // so the tests compare it without checking the count first.
        return platform.messageBox.shown.empty() ? std::string() : platform.messageBox.shown.back().text;
    }
    bool NoPartFiles() const
    {
        // Any .zxpart file left in the temporary folder means a run did not clean up its part
        // file.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().extension() == ".zxpart")
                return false;
        return true;
    }
};

TEST_F(BatchRunTest, OwnFileToSeparatedLinesWithRejectedRecordAndLog)
{
    UseFormat(1, {29, 30});
    batchRun.BatchLogOn = true;
    // A has no height, B's height is out of range, C uses a decimal comma and D lies north of
    // 51.2. So A and B are saved and C and D are rejected. The blank line counts as neither.
    Files(Write("pts.zmx", "ZEMETRAX 1\r\nA;50.1;14.4;\r\n\r\nB;50.1;14.4;2500\r\nC;50,1;14.4;300\r\nD;51.3;14.4;300\r\n"),
          dir.file("out.txt").string());
    ASSERT_TRUE(RunBatch(ui));

    const std::string out = ReadFileBytes(dir.file("out.txt"));
    // Columns are tab-separated with a trailing tab and CRLF line ends. An empty line follows the
    // header.
    const std::string header = "Název bodu\tY-JTSK [m]\tX-JTSK [m]\tNadm. výška Bpv [m]\t\r\n\r\n";
    ASSERT_EQ(out.substr(0, header.size()), header);
    // A and B both get the default height: B's 2500 m is out of range.
    EXPECT_NE(out.find("\r\nA\t"), std::string::npos);
    // A's row ends in 450.000 right before B's row begins, so this pins A's default height.
    EXPECT_NE(out.find("\t450.000\t\r\nB\t"), std::string::npos);
    EXPECT_NE(out.find("C Neplatné vstupní hodnoty\r\nD Neplatné vstupní hodnoty\r\n"), std::string::npos);
    // Rejected input lines are logged verbatim with CRLF ends. The log takes the output's name
    // with a .log extension.
    EXPECT_EQ(ReadFileBytes(dir.file("out.log")), "C;50,1;14.4;300\r\nD;51.3;14.4;300\r\n");
    EXPECT_EQ(batchRun.SavedPointCount, 2);
    EXPECT_EQ(batchRun.RejectedLineCount, 2);
    EXPECT_EQ(ui.savedText, "2");
    EXPECT_EQ(ui.rejectedText, "2");
    EXPECT_EQ(LastMessage(), "Výpočet dokončen");
    EXPECT_EQ(computedPoints.ComputedPointCount, 2);
    // Computed points are indexed from 1, so B, the second saved point, sits at index 2.
    EXPECT_EQ(computedPoints.ComputedPointInfo[2].Name, "B");
    EXPECT_EQ(computedPoints.MapComputedPoints[2].Shown, 1);
    EXPECT_EQ(computedPoints.PointFileStats.Count, 2);
    EXPECT_TRUE(ui.toolbarEnabled);
    EXPECT_TRUE(NoPartFiles());
}

TEST_F(BatchRunTest, PointOnTheBoundsIsAccepted)
{
    UseFormat(2);
    // The four points lie on the south, north, west and east limits: latitude 48.5 to 51.2 and
    // longitude 12 to 19. All four must be saved, so the limits are inclusive.
    Files(Write("b.zmx", "ZEMETRAX 1\nS;48.5;14;\nN;51.2;14;\nW;50;12;\nE;50;19;\n"), dir.file("o.txt").string());
    ASSERT_TRUE(RunBatch(ui));
    EXPECT_EQ(batchRun.RejectedLineCount, 0);
    EXPECT_EQ(batchRun.SavedPointCount, 4);
}

TEST_F(BatchRunTest, PointTheConversionRefusesIsRejectedNotWrittenWithThePreviousValues)
{
    // Inside the bounds of the readers, yet outside the ranges of S-JTSK.
    UseFormat(2);
    // Z follows a good point A. A run that kept its last result would write A's values under Z's
    // name. Instead, Z must get its rejection line and add no computed point.
    Files(Write("r.zmx", "ZEMETRAX 1\nA;50.1;14.4;\nZ;51.2;12;\n"), dir.file("o.txt").string());
    ASSERT_TRUE(RunBatch(ui));
    EXPECT_EQ(batchRun.SavedPointCount, 1);
    EXPECT_EQ(batchRun.RejectedLineCount, 1);
    const std::string out = ReadFileBytes(dir.file("o.txt"));
    EXPECT_NE(out.find("\r\nZ Neplatné vstupní hodnoty\r\n"), std::string::npos);
    EXPECT_EQ(computedPoints.ComputedPointCount, 1);
}

TEST_F(BatchRunTest, RefusedInputLeavesTheOverwrittenOutputAsItWas)
{
    UseFormat(2);
    const std::string output = Write("out.txt", "precious");
    // The overwrite question comes before the input is read. The header's version 4 is refused
    // only afterwards, yet the existing output must still hold its old bytes.
    Files(Write("bad.zmx", "ZEMETRAX 4\nA;50.1;14.4;\n"), output);
    platform.messageBox.answers = {0};  // "Přepsat"
    RunBatch(ui);
    EXPECT_EQ(platform.messageBox.shown.front().title, "Upozornění");
    EXPECT_EQ(platform.messageBox.shown.front().text, "Soubor out.txt již existuje");
    EXPECT_EQ(LastMessage(), "Vstupní soubor není ve formátu ZEMETRAX");
    EXPECT_EQ(ReadFileBytes(output), "precious");
    EXPECT_EQ(ui.fileBoxesCleared, 1);
    EXPECT_TRUE(NoPartFiles());
}

TEST_F(BatchRunTest, RefusalsBeforeTheRunChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void(BatchRunTest&)> arrange;
        const char* message;
    };
    const std::string zmx = "ZEMETRAX 1\nA;50.1;14.4;\n";
    // Every case starts from a valid format 2 and input, plus one condition the run checks before
    // writing. Each must return false with its own last message, save no point and leave no part
    // file.
    const Case cases[] = {
        {"no value", [](BatchRunTest&) { UseFormat(1); }, "Není zvolena žádná výstupní hodnota"},
        {"no output", [](BatchRunTest& t) { t.Files(t.dir.file("a.zmx").string(), ""); },
         "Není zadán vstupní nebo výstupní soubor"},
        {"same file by another name",
         [](BatchRunTest& t) {
             // The output path reaches a.zmx itself through sub/.., and creating sub makes that
             // path resolve. The run must see through the different spelling.
             t.Files(t.dir.file("a.zmx").string(), (t.dir.path() / "sub" / ".." / "a.zmx").string());
             fs::create_directory(t.dir.path() / "sub");
         },
         "Výstupní soubor je totožný se vstupním"},
        {"read-only output",
         [](BatchRunTest& t) {
             t.Files(t.dir.file("a.zmx").string(), t.Write("ro.txt", "keep"));
             platform::SetReadOnly(t.dir.file("ro.txt"), true);
         },
         "Výstupní soubor je pouze pro čtení"},
        {"user format not set",
         [](BatchRunTest& t) { t.Files(t.Write("u.csv", "1;2\n"), t.dir.file("o.txt").string()); },
         "Není nastaven uživatelský vstupní formát"},
        {"missing input", [](BatchRunTest& t) { t.Files(t.dir.file("none.zmx").string(), t.dir.file("o.txt").string()); },
         "Vstupní soubor je používán jiným programem"},
        {"log would overwrite the input",
         [](BatchRunTest& t) {
             batchRun.BatchLogOn = true;
             batchRun.BatchInputFilterIndex = 2;
             // The output r.txt gives the log name r.log, which is the input chosen under filter
             // 2, so writing the log would destroy the input.
             t.Files(t.Write("r.log", "Version\nD WGS-84\nM DMS\n"), t.dir.file("r.txt").string());
         },
         "Soubor log by přepsal vstupní soubor r.log"},
    };
    for (const Case& c : cases) {
        // Each case resets the shared state itself and installs the readers again, as SetUp does
        // after its reset.
        ResetAll();
        InstallGeographicReaders();
        Write("a.zmx", zmx);
        platform.messageBox.shown.clear();
        UseFormat(2);
        c.arrange(*this);
        EXPECT_FALSE(RunBatch(ui)) << c.what;
        EXPECT_EQ(LastMessage(), c.message) << c.what;
        EXPECT_EQ(batchRun.SavedPointCount, 0) << c.what;
        EXPECT_TRUE(NoPartFiles()) << c.what;
    }
    // The read-only file and the .log input must keep their bytes after all refusals.
    EXPECT_EQ(ReadFileBytes(dir.file("ro.txt")), "keep");
    EXPECT_EQ(ReadFileBytes(dir.file("r.log")), "Version\nD WGS-84\nM DMS\n");
}

// A folder no new file may be made in, for the time of a test.  Permission
// bits do not stop root, so root gets the folder marked immutable instead,
// where the file system allows it.
class UnwritableFolder {
public:
    // Without root rights, the write bits are removed for owner, group and others. As root, the
    // folder's inode flags are read and FS_IMMUTABLE_FL is added. immutable_ records only a
    // successful set, so the destructor undoes just that.
    explicit UnwritableFolder(const fs::path& folder) : folder_(folder)
    {
        fs::create_directory(folder_);
        if (::geteuid() != 0) {
            fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        } else {
            const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            int attributes = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributes) == 0) {
                attributes |= FS_IMMUTABLE_FL;
                immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &attributes) == 0;
            }
            if (fd >= 0)
                ::close(fd);
        }
    }
    // Clears the immutable flag only if it was set here, then gives the owner full rights back so
    // the temporary folder can be removed.
    ~UnwritableFolder()
    {
        if (immutable_) {
            const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            int attributes = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributes) == 0) {
                attributes &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &attributes);
            }
            if (fd >= 0)
                ::close(fd);
        }
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    // Checks that the process really cannot write into the folder. The test skips itself when
    // neither means took hold.
    bool Holds() const { return ::access(folder_.c_str(), W_OK) != 0; }

private:
    fs::path folder_;
    // True only after FS_IOC_SETFLAGS succeeded in the constructor.
    bool immutable_ = false;
};

// An output into a folder that cannot be written says so, for a new file, a
// file to be overwritten and a sheet alike; a read-only file keeps its own message.
TEST_F(BatchRunTest, OutputIntoAFolderThatCannotBeWrittenSaysSo)
{
    const fs::path folder = dir.file("jen_cteni");
    fs::create_directory(folder);
    // The old file is written before the folder is locked, so it can later be checked unchanged.
    const std::string kept = Write("jen_cteni/stary.txt", "keep");
    UnwritableFolder unwritable(folder);
    if (!unwritable.Holds())
        GTEST_SKIP() << "running as root on a file system without the immutable flag: nothing stops a write here";
    const struct {
        const char* what;
        int format;
        std::string output;
    } cases[] = {
        {"new text file", 2, (folder / "novy.txt").string()},
        {"overwritten text file", 2, kept},
        {"sheet", 8, (folder / "novy.xlsx").string()},
    };
    for (const auto& c : cases) {
        platform.messageBox.shown.clear();
        // Answering the overwrite question lets the overwritten-file case go on to the folder
        // check.
        platform.messageBox.answers = {0};  // "Přepsat"
        UseFormat(c.format, {29});
        // The input stays in the writable main folder; only the output goes into the locked one.
        Files(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;\n"), c.output);
        EXPECT_FALSE(RunBatch(ui)) << c.what;
        EXPECT_EQ(LastMessage(), "Do složky výstupního souboru nelze zapisovat") << c.what;
    }
    EXPECT_EQ(ReadFileBytes(kept), "keep");
    EXPECT_EQ(batchRun.SavedPointCount, 0);
}

// An input larger than any survey is refused by its size before it is read
// (a sparse file: nothing of it is on the disk) and nothing is written.
TEST_F(BatchRunTest, InputLargerThanAnySurveyIsRefusedByItsSize)
{
    const std::string input = Write("obri.zmx", "ZEMETRAX 1\nA;50.1;14.4;\n");
    // The file is grown to 2^30 + 1 bytes, one byte over 1 GiB. The run must refuse it by size
    // without creating the output.
    fs::resize_file(input, (std::uintmax_t{1} << 30) + 1);
    UseFormat(2, {29});
    Files(input, dir.file("vystup.txt").string());
    EXPECT_FALSE(RunBatch(ui));
    EXPECT_EQ(LastMessage(), "Vstupní soubor je větší než 1 GB, tak velký soubor bodů převod nezpracuje");
    EXPECT_FALSE(fs::exists(dir.file("vystup.txt")));
    EXPECT_EQ(batchRun.SavedPointCount, 0);
}

TEST_F(BatchRunTest, StornoInTheOverwriteQuestionStopsAndExcelOffersNoAppend)
{
    UseFormat(8, {29});
    Files(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;\n"), Write("o.xlsx", "old"));
    // Answer 1 picks the second button, Storno. The Excel format must show only this one question,
    // with just overwrite and cancel, and leave the old file alone.
    platform.messageBox.answers = {1};
    EXPECT_FALSE(RunBatch(ui));
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(platform.messageBox.shown[0].buttons, (std::vector<std::string>{"Přepsat", "Storno"}));
    EXPECT_EQ(ReadFileBytes(dir.file("o.xlsx")), "old");
}

TEST_F(BatchRunTest, MapOnlyRunWritesNoOutputAndItsLogBesideTheProgram)
{
    UseFormat(5);
    // ProgramDir ends in a slash. With no output file named, the log of rejected lines goes there
    // as err.log.
    environment.ProgramDir = dir.path().string() + "/";
    batchRun.BatchLogOn = true;
    Files(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;\nbad\n"), "");
    ASSERT_TRUE(RunBatch(ui));
    EXPECT_EQ(ReadFileBytes(dir.file("err.log")), "bad\r\n");
    EXPECT_EQ(computedPoints.ComputedPointCount, 1);
    EXPECT_EQ(batchRun.BatchResultFile, "");
}

TEST_F(BatchRunTest, TenThousandAndOnePoints)
{
    UseFormat(5);
    std::string zmx = "ZEMETRAX 1\n";
    // Points lie on a grid of 0.01° steps from 49.5, 15.0, with 100 latitudes and up to 101
    // longitudes. Point i = 10000 alone starts the 101st column.
    for (int i = 0; i < 10001; ++i)
        zmx += FormatInC("P%d;%f;%f;300\n", i, 49.5 + (i % 100) * 0.01, 15.0 + (i / 100) * 0.01);
    Files(Write("many.zmx", zmx), "");
    platform.messageBox.answers = {0, 1};  // "Výpočet dokončen", then OK to the many-points question
    ASSERT_TRUE(RunBatch(ui));
    // One point of the 10001 is not kept, so the counter shows kept over read. SavedCounterText
    // for a count alone gives plain digits.
    EXPECT_EQ(ui.savedText, "10000/10001");
    EXPECT_EQ(SavedCounterText(10000), "10000");
    EXPECT_EQ(computedPoints.ComputedPointCount, 10000);
    EXPECT_EQ(batchRun.ShpExportCount, 10000);
    // Indexing from 1, slot 10000 holds P9999, the last point kept. P10000 is the one dropped.
    EXPECT_EQ(computedPoints.MapPointData[10000].Name, "P9999");
    EXPECT_LT(ui.counterUpdates, 200);  // refreshed by time, not per record
    ASSERT_GE(platform.messageBox.shown.size(), 2u);
    const auto& question = platform.messageBox.shown.back();
    EXPECT_EQ(question.text, "Výpočty rámce a plochy pro tento počet bodů\nmohou trvat delší dobu.\nPovolit tyto výpočty?");
    EXPECT_TRUE(computedPointFlags.FilePointsAvailable);
    EXPECT_TRUE(ui.analysisButton);
}

TEST_F(BatchRunTest, FailedFinalWriteIsReportedAndTheToolbarComesBack)
{
    UseFormat(2);
    const std::string output = Write("o.txt", "old");
    Files(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;\n"), output);
    platform.messageBox.answers = {0};
    // The target becomes a folder while the run writes beside it: the final rename must fail.
    struct BlockingUi : RecordingUi {
        std::string target;
        // When the run reports itself busy, the target file is swapped for a folder with a
        // subfolder in it, so the final replacement cannot take its place.
        void ShowBusy(bool busy) override
        {
            if (busy) {
                fs::remove(target);
                fs::create_directory(target);
                fs::create_directory(target + "/x");
            }
        }
    } blocking;
    blocking.target = output;
    RunBatch(blocking);
    EXPECT_EQ(LastMessage(), "Výstupní soubor o.txt se nepodařilo zapsat, jeho dřívější obsah zůstal beze změny");
    // The toolbar must come back even though the write failed.
    EXPECT_TRUE(blocking.toolbarEnabled);
    EXPECT_TRUE(NoPartFiles());
}

TEST_F(BatchRunTest, ReaderSeamRefusesShapefilesUntilAReaderIsInstalled)
{
    UseFormat(2);
    // With no shapefile reader installed, the run refuses and must not create the output.
    Files(Write("a.shp", "x"), dir.file("o.txt").string());
    RunBatch(ui);
    EXPECT_EQ(LastMessage(), "Čtení souborů ESRI Shape zatím není k dispozici");
    EXPECT_FALSE(fs::exists(dir.file("o.txt")));

    bool called = false;
    // This reader calls Begin(1) and delivers no record. The run then ends with zero points
    // converted and zero rejected.
    SetBatchReader(BatchInputKind::Shapefile, [&called](BatchFrame& frame) {
        called = true;
        frame.Begin(1);
    });
    RunBatch(ui);
    EXPECT_TRUE(called);
    EXPECT_EQ(LastMessage(), "Výpočet dokončen, nebyl převeden žádný bod (odmítnuté záznamy: 0)");
    // Removes the reader installed here.
    SetBatchReader(BatchInputKind::Shapefile, nullptr);
}

TEST_F(BatchRunTest, EveryReaderConvertsItsLastRecordAndSkipsItsHeader)
{
    struct Case {
        const char* file;
        std::string text;
        int filter;
        int saved;
    };
    // A G7T waypoint line: W, the name LAST padded with spaces to 16 characters, then latitude and
    // longitude in degrees, minutes and seconds.
    const std::string w = "W  " + std::string("LAST").append(12, ' ') + "N50 06 00.00 E014 24 36.00";
    const Case cases[] = {
        {"grid.zmx", "GRID\nA\tB\nC\nD\nE\n1\tP 7\tx\ty\tN49 30.0 E016 15.0\t312 m", 3, 1},
        {"last.g7t", "Version 2:G7T\nD WGS-84\nM DMS\n" + w + "\n" + w, 3, 2},
        {"w.txt", "Version 2:G7T\nD WGS-84\nM DMS\n" + w, 2, 1},  // a text file chosen with the G7T filter
        {"one.gpx", "<gpx><wpt lat=\"50.1\" lon=\"14.4\"><name>a</name></wpt><wpt lat=\"50.2\" lon=\"14.4\"/></gpx>", 3, 2},
    };
    // None of the texts ends with a newline, so each reader must take its last record from an
    // unterminated line. Header lines must count neither as points nor as rejected.
    for (const Case& c : cases) {
        UseFormat(2);
        batchRun.BatchInputFilterIndex = c.filter;
        Files(Write(c.file, c.text), dir.file(std::string(c.file) + ".out.txt").string());
        ASSERT_TRUE(RunBatch(ui)) << c.file;
        EXPECT_EQ(LastMessage(), "Výpočet dokončen") << c.file;
        EXPECT_EQ(batchRun.SavedPointCount, c.saved) << c.file;
        EXPECT_EQ(batchRun.RejectedLineCount, 0) << c.file;
    }
}

TEST_F(BatchRunTest, ResultOpensWithTheDesktopProgramWhenAsked)
{
    UseFormat(8, {29});
    ui.openResult = true;
    Files(Write("a.zmx", "ZEMETRAX 1\nA;50.1;14.4;\n"), dir.file("o.xlsx").string());
    ASSERT_TRUE(RunBatch(ui));
    // A chosen result is handed to the platform's opener as the output file's path.
    ASSERT_EQ(platform.urlOpener.opened.size(), 1u);
    EXPECT_EQ(platform.urlOpener.opened[0], dir.file("o.xlsx").string());
    // The second run meets the existing o.xlsx, so the first answer goes to the overwrite
    // question. The failing opener yields the last message.
    platform.urlOpener.succeeds = false;
    platform.messageBox.answers = {0, 0};  // "Přepsat", "Výpočet dokončen"
    ASSERT_TRUE(RunBatch(ui));
    EXPECT_EQ(LastMessage(), "Nelze otevřít Microsoft Excel");
}

TEST_F(BatchRunTest, InputKindByExtensionAndFilter)
{
    // Extensions match regardless of case. Filter 2 turns .txt and .gpx into G7T input. A .txt
    // under filter 3, and a .DBF under filter 1, count as user-format input.
    EXPECT_EQ(InputKindOf("a.ZMX", 3), BatchInputKind::Own);
    EXPECT_EQ(InputKindOf("a.txt", 2), BatchInputKind::G7t);
    EXPECT_EQ(InputKindOf("a.txt", 3), BatchInputKind::UserFormat);
    EXPECT_EQ(InputKindOf("a.gpx", 2), BatchInputKind::G7t);
    EXPECT_EQ(InputKindOf("a.Gpx", 1), BatchInputKind::Gpx);
    EXPECT_EQ(InputKindOf("a.shp", 1), BatchInputKind::Shapefile);
    EXPECT_TRUE(IsUserFormatInput("a.txt", 3));
    EXPECT_FALSE(IsUserFormatInput("a.txt", 2));
    EXPECT_TRUE(IsUserFormatInput("a.DBF", 1));
}

TEST_F(BatchRunTest, InputTypeOfEveryExtensionUnderEveryFilter)
{
    // The G7T filter (2) makes any file but an own one G7T; the other six
    // filters leave the choice to the extension.  U: user format.
    enum Form { None, Txt, Csv, Dbf };
    using K = BatchInputKind;
    const struct {
        const char* file;
        K kind;
        Form form;  // under every filter but 2
    } cases[] = {
        {"a.zmx", K::Own, None},        {"a.ZMX", K::Own, None},        {"a.g7t", K::G7t, None},
        {"a.gpx", K::Gpx, None},        {"a.SHP", K::Shapefile, None},  {"a.txt", K::UserFormat, Txt},
        {"a.TXT", K::UserFormat, Txt},  {"a.csv", K::UserFormat, Csv},  {"a.Csv", K::UserFormat, Csv},
        {"a.dbf", K::UserFormat, Dbf},  {"a.dat", K::UserFormat, Txt},  {"bez_přípony", K::UserFormat, Txt},
    };
    for (const auto& c : cases)
        for (int filter = 1; filter <= 7; ++filter) {
            SCOPED_TRACE(testing::Message() << c.file << " filter " << filter);
            // Under the G7T filter, own files keep their kind. Every other file becomes G7T and
            // loses any text, CSV or DBF form.
            const bool g7tFilter = filter == kG7tFilterIndex && c.kind != K::Own;
            const BatchInputType t = InputTypeOf(c.file, filter);
            EXPECT_EQ(t.Kind, g7tFilter ? K::G7t : c.kind);
            const Form form = g7tFilter ? None : c.form;
            EXPECT_EQ(t.Txt, form == Txt);
            EXPECT_EQ(t.Csv, form == Csv);
            EXPECT_EQ(t.Dbf, form == Dbf);
            // The run asks for a set format exactly where the panel offers the editor.
            EXPECT_EQ(IsUserFormatInput(c.file, filter), t.Txt || t.Csv || t.Dbf);
        }
}

TEST_F(BatchRunTest, EveryUserFormatInputNeedsASetFormat)
{
    // A text chosen under the own-file filter, and a file of no known extension.
    UseFormat(2);
    // Under filter 1, both .txt and an unknown extension count as user-format input. With no
    // format confirmed, the run must refuse before creating the output.
    for (const char* name : {"a.txt", "a.dat"}) {
        batchRun.BatchInputFilterIndex = 1;
        Files(Write(name, "A;742000;1044000\n"), dir.file("o.txt").string());
        EXPECT_FALSE(RunBatch(ui)) << name;
        EXPECT_EQ(LastMessage(), "Není nastaven uživatelský vstupní formát") << name;
        EXPECT_FALSE(std::filesystem::exists(dir.file("o.txt")));
    }
}

} // namespace
} // namespace zx::test
