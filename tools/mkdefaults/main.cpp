// mkdefaults: writes the default codeplug file ("<type><range>DefaultSet.dat") of every radio
// type and range in Model.dat into a program directory, from the code's own defaults, so
// that the files a new document starts from always match the code.
//   mkdefaults --home DIR

#include <iostream>
#include <optional>
#include <string>

#include "codeplug/CodeplugFile.h"
#include "core/ModelCatalogue.h"
#include "core/ProgramDir.h"
#include "core/Settings.h"
#include "image/RadioImage.h"

int main(int argc, char** argv) {
    std::optional<std::string> home;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--home")
            home = argv[i + 1];
    auto& settings = mq::Settings::instance();
    settings.open(mq::resolveProgramDir(home));
    settings.selectLanguage(0, false);
    auto& catalogue = mq::ModelCatalogue::instance();
    catalogue.attach(settings.modelCataloguePath(), nullptr);

    int written = 0;
    for (const auto& type : catalogue.radioTypes()) {
        auto models = catalogue.modelsOfType(type);
        auto& id = settings.identity();
        id = {type, models.empty() ? type : models.front(), "", mq::kIdentityVersion, 0, 1};
        catalogue.loadRanges(type);
        for (const auto& range : std::vector<mq::FrequencyRange>(catalogue.ranges())) {
            id.rangeText = mq::formatRange(range.lower, range.upper);
            mq::RadioImage image;
            image.clearLists();
            image.resetToDefaults();
            image.pack();
            auto header = mq::buildHeader(id, catalogue.rangeAttribute());
            auto path = mq::defaultSetPath(settings.programDir(), type, id.rangeText);
            if (mq::writeFile(path, header, image.image(), "") != mq::WriteOutcome::Written) {
                std::cerr << "mkdefaults: cannot write " << path << "\n";
                return 3;
            }
            ++written;
        }
    }
    std::cout << "mkdefaults: " << written << " default codeplug files in "
              << settings.programDir().string() << "\n";
    return written > 0 ? 0 : 1;
}
