#pragma once

#include <gmock/gmock.h>

#include "support/command.h"
#include "support/loopback.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace pyrrin::test {

/// Runs the real programs on the packed sample, with a data folder of its own.
class ClientTest : public testing::Test {
protected:
    /// Enough frames of Run's default length to get through the splash and the launcher.
    static constexpr int FRAMES_TO_BOOT = 40;

    /// The command line up to the options that a test adds.
    std::string Client() const {
        return fmt::format(BIN_FOLDER "/pyrrin --content {} --data {} --public-key " SAMPLE_BUILD "/keys/public.xml",
                           content, files / "data");
    }

    /// Headless, failing on any error. The output includes standard error.
    CommandResult Run(std::string_view options = "") const {
        return RunCommand(fmt::format("{} --headless --fail-on-error --fixed-step 0.1 --frames {} {} 2>&1", Client(),
                                      FRAMES_TO_BOOT, options));
    }

    /// Gives the option that tells the client where it is.
    std::string StartServer(std::string_view options = "") {
        server_.emplace(fmt::format(BIN_FOLDER "/pyrrin-sample-server --port 0 --port-file {} {} >/dev/null",
                                    files / "port", options));
        WaitUntil([this] { return FileExists(files / "port"); });
        return "-Dserver_port=" + files.Read("port");
    }

    /// Packs the sample, with some source files replaced, into `name` below `files`, and gives that path.
    std::string Pack(const std::string& name, const std::map<std::string, std::string>& replaced = {},
                     const std::string& keys = SAMPLE_BUILD "/keys") const {
        const std::string source = name + ".source";
        std::filesystem::copy(SAMPLE_SOURCE, files / source, std::filesystem::copy_options::recursive);
        for (const auto& [path, text] : replaced) files.Write(source + "/" + path, text);
        EXPECT_EQ(RunCommand(fmt::format(BIN_FOLDER "/pyrrin-pack build {} --key {}/private.xml --out {}",
                                         files / source, keys, files / name))
                      .status,
                  0);
        return files / name;
    }

    const TempFolder files;
    std::string content = SAMPLE_BUILD "/content";

private:
    std::optional<BackgroundProcess> server_;
};

}  // namespace pyrrin::test
