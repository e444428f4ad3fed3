/*
 * Turns a parsed document into objects in two passes. The first creates them depth first, adds
 * their components and assigns the fields, while the reader notes the current position for error
 * messages. An assignment that must wait for other objects hands the reader a fixup, and the
 * second pass runs these once all roots exist. A throw in either pass unwinds the batch, whose
 * unique_ptrs destroy what was built.
 */
#include "engine/core/SceneBuilder.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Position {
    std::string object;
    std::string component;
    std::string field;
};

class BatchReader final : public FieldReader {
public:
    BatchReader(const std::string& file, ContentLibrary& content) : file_(file), content_(content) {}

    [[noreturn]] void fail(const std::string& problem) const override
    {
        // Empty parts are left out, so a full message reads like "a.json: object 'House/Door',
        // component 'Hinge', field 'speed': not a number".
        std::string where = file_ + ": object '" + at_.object + "'";
        if (!at_.component.empty()) {
            where += ", component '" + at_.component + "'";
        }
        if (!at_.field.empty()) {
            where += ", field '" + at_.field + "'";
        }
        throw SceneError(where + ": " + problem);
    }

    // The position is stored along with the fixup, since at_ has moved on to other fields by the
    // time it runs.
    void defer(std::function<void()> fixup) override { fixups_.emplace_back(at_, std::move(fixup)); }

    Object* objectWithId(int id) const override
    {
        const auto found = ids_.find(id);
        return found == ids_.end() ? nullptr : found->second;
    }

    std::shared_ptr<const Template> loadTemplate(const std::string& path) override
    {
        try {
            return content_.loadTemplate(path);
        } catch (const std::exception& error) {
            fail(std::string("cannot load template: ") + error.what());
        }
    }

    void moveTo(Position position) { at_ = std::move(position); }
    // If an id occurs twice, the later object takes it.
    void remember(int id, Object& object) { ids_[id] = &object; }

    void runFixups()
    {
        // A fixup must not defer another one, as that would grow the vector being walked.
        for (auto& [position, fixup] : fixups_) {
            at_ = position;
            fixup();
        }
        fixups_.clear();
    }

private:
    const std::string& file_;
    ContentLibrary& content_;
    Position at_;
    std::map<int, Object*> ids_;
    std::vector<std::pair<Position, std::function<void()>>> fixups_;
};

} // namespace

namespace detail {

class BatchBuilder {
public:
    BatchBuilder(World& world, ContentLibrary& content, const std::string& file)
        : world_(world), reader_(file, content)
    {
    }

    std::unique_ptr<Object> buildObject(const ObjectData& data, const std::string& parentPath,
                                        std::vector<Object*>& preorder)
    {
        auto object = std::make_unique<Object>(world_, data.name);
        // An object Handle under Door under the root House gets the path House/Door/Handle.
        const std::string path = parentPath.empty() ? data.name : parentPath + "/" + data.name;
        object->setTag(data.tag);
        object->layer_ = data.layer;
        object->activeSelf_ = data.active;
        object->transform().setLocalPosition(data.position);
        object->transform().setLocalEulerAngles(data.rotation);
        object->transform().setLocalScale(data.scale);
        if (data.id) {
            reader_.remember(*data.id, *object);
        }
        // Added before its children, which makes the list pre-order. The plain pointer stays good
        // when the unique_ptr is moved into its parent or the batch.
        preorder.push_back(object.get());
        for (const ComponentData& componentData : data.components) {
            Component& component = world_.makeComponent(*object, *componentData.type);
            component.enabled_ = componentData.enabled;
            for (const auto& [field, value] : componentData.fields.items()) {
                reader_.moveTo({path, componentData.type->name, field});
                // Relies on the document naming only fields that the component type has.
                componentData.type->findField(field)->assign(component, value, reader_);
            }
        }
        for (const ObjectData& childData : data.children) {
            std::unique_ptr<Object> child = buildObject(childData, path, preorder);
            // The link is made only after the child's whole subtree is built, so code that assigns
            // fields cannot count on the parent yet; fixups can.
            child->parent_ = object.get();
            object->children_.push_back(std::move(child));
        }
        return object;
    }

    void finish() { reader_.runFixups(); }

private:
    World& world_;
    BatchReader reader_;
};

} // namespace detail

BuiltBatch SceneBuilder::build(const Template& document)
{
    BuiltBatch batch;
    detail::BatchBuilder builder(world_, content_, document.file());
    for (const ObjectData& root : document.objects()) {
        batch.roots.push_back(builder.buildObject(root, "", batch.objects));
    }
    // Must follow the last root, so that references to later objects and across roots resolve.
    builder.finish();
    return batch;
}

} // namespace engine
