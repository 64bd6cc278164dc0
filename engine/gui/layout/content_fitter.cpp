/*
 * Sizes its rectangle to the first SizedContent among its object's components, within set limits.
 */
#include "engine/gui/layout/content_fitter.h"

#include "engine/assets/describe.h"

namespace engine {

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
    schema.Field("width", &ContentFitter::width);
    schema.Field("height", &ContentFitter::height);
    schema.Field("minSize", &ContentFitter::minSize);
    schema.Field("maxSize", &ContentFitter::maxSize);
}

void ContentFitter::Fit() {
    RectTransform& rect = rectTransform();
    for (const auto& component : object().Components()) {
        const auto* content = dynamic_cast<const SizedContent*>(component.get());
        if (!content) continue;
        // Width goes first, as the preferred height of wrapped text depends on it.
        if (width) rect.SetWidth(Clamp(content->PreferredWidth(), minSize.x, maxSize.x));
        if (height) rect.SetHeight(Clamp(content->PreferredHeight(), minSize.y, maxSize.y));
        // Further contents are ignored; without any, the rectangle keeps its size.
        return;
    }
}

}  // namespace engine
