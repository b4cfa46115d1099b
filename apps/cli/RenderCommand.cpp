#include "apps/cli/RenderCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/LevelPicture.h"
#include "game/levels/LevelStrokeFile.h"

namespace {
int Bad(CliContext& context, const std::string& problem) {
    context.err << "tidewatch-cli render: " << problem << "\n";
    return ExitStatus::BAD_INPUT;
}
} // namespace

int RunRender(CliContext& context) {
    const Engine::Result<CliArguments> parsed =
        CliArguments::Parse(context.args, {"--png", "--stroke"}, {}, 1, 1);
    if (!parsed)
        return Bad(context, parsed.Error());
    const CliArguments& args = parsed.Value();
    const std::optional<std::string> png = args.Value("--png");
    if (!png)
        return Bad(context, "--png FILE is required");

    const Engine::Result<LevelCatalog> catalog = LevelCatalog::OpenContent(context.contentDir);
    if (!catalog)
        return Bad(context, catalog.Error());
    const Engine::Result<CatalogLevel> level = catalog.Value().Find(args.Positional()[0]);
    if (!level)
        return Bad(context, level.Error());
    Velora::Tidewatch::LevelStroke stroke;
    if (const std::optional<std::string> strokeFile = args.Value("--stroke")) {
        Engine::Result<Velora::Tidewatch::LevelStroke> read =
            Velora::Tidewatch::LevelStrokeFile::Read(*strokeFile);
        if (!read)
            return Bad(context, read.Error());
        stroke = std::move(read).Value();
    }

    const RgbaImage image = LevelPicture::Draw(level.Value().level, stroke.points);
    if (const Engine::Result<void> written = image.WritePng(*png); !written)
        return Bad(context, written.Error());
    context.out << "wrote " << *png << " (" << image.Width() << " x " << image.Height() << " px, "
                << LevelPicture::PIXELS_PER_UNIT << " px a unit) for " << level.Value().name << "\n";
    return ExitStatus::OK;
}
