#pragma once

#include "model/records/Stacks.h"
#include "ui/faces/Face.h"
#include "ui/lists/FaceList.h"

/// What the faces of the bag's stacks share: a catalogue row, the stack when it is the player's, and the grid.
template <class Self, class Record, class Row>
class StackFace : public Face {
public:
    using Grid = FaceList<Self, Record>;

    bool init() override { return catalogue && initWithDetail(); }

    const Row* catalogue;
    /// Null for a face of the catalogue.
    Record record;
    engine::WeakPtr<Grid> faceList;

protected:
    virtual bool initWithDetail() = 0;

    bool takesTaps() const { return faceMode > kPlain; }

    void faceCallback() override
    {
        if (record && faceList)
            faceList->faceCb(record);
    }

    /// An owned stack shows its count even when that is 0.
    void showOwned(std::string_view name)
    {
        showPart(name, record != nullptr);
        if (record)
            setPartText(name, std::to_string(record->num));
    }

private:
    // A face is built only as its own class, through `create`.
    friend Self;
    template <class T, class... Arguments>
    friend T* engine::create(Arguments&&... arguments);
    StackFace(Record stack, const Row* row, int mode, Grid* grid)
        : Face(mode), catalogue(row), record(std::move(stack)), faceList(grid)
    {
    }
};
