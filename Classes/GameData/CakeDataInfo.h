#pragma once

#include <string>
#include <vector>

#include "Classes/KivraFramework/ConfigBase.h"
#include "Classes/KivraFramework/LocalizedText.h"

// The number of a mould's shape, as the cake table gives it.
enum class MouldType : int {};

// A kind of cake: how it is made, from which day, and at what price.
class CakeDataInfo : public ConfigBase {
public:
    // The small picture of a finished cake.
    static std::string lobbyIcon(int cakeId);
    // The cake as it comes out of the oven, before it is decorated.
    static std::string bakedPicture(int cakeId);

    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    bool isUnlock() override;
    void unlock() override;
    // Only a researched cake can be baked. One with unlock day 0 always is.
    bool isResearched() const;
    void research();

    int get_cakeID() const { return cakeID; }
    void set_cakeID(int value) { cakeID = value; }
    std::string get_name() const { return name.get(); }
    void set_name(std::string value) { name = LocalizedText(std::move(value)); }
    std::vector<std::string> get_stepClass() const { return stepClass; }
    void set_stepClass(std::vector<std::string> value) { stepClass = std::move(value); }
    std::vector<int> get_materials() const { return materials; }
    void set_materials(std::vector<int> value) { materials = std::move(value); }
    int get_shapeCount() const { return shapeCount; }
    void set_shapeCount(int value) { shapeCount = value; }
    int get_colourationCount() const { return colourationCount; }
    void set_colourationCount(int value) { colourationCount = value; }
    int get_numberOfPieces() const { return numberOfPieces; }
    void set_numberOfPieces(int value) { numberOfPieces = value; }
    MouldType get_mouldType() const { return mouldType; }
    void set_mouldType(MouldType value) { mouldType = value; }
    engine::Vec2 get_dumpMoveOffset() const { return dumpMoveOffset; }
    void set_dumpMoveOffset(engine::Vec2 value) { dumpMoveOffset = value; }
    std::vector<engine::Vec2> get_positionsInOven() const { return positionsInOven; }
    void set_positionsInOven(std::vector<engine::Vec2> value) { positionsInOven = std::move(value); }
    std::vector<int> get_zorders() const { return zorders; }
    void set_zorders(std::vector<int> value) { zorders = std::move(value); }
    int get_unlockDay() const { return unlockDay; }
    void set_unlockDay(int value) { unlockDay = value; }
    int get_costCoin() const { return costCoin; }
    void set_costCoin(int value) { costCoin = value; }
    int get_embryo_price() const { return embryo_price; }
    void set_embryo_price(int value) { embryo_price = value; }
    std::string get_cakeIcon() const { return cakeIcon; }
    void set_cakeIcon(std::string value) { cakeIcon = std::move(value); }

private:
    int cakeID = 0;
    LocalizedText name;
    std::vector<std::string> stepClass;
    std::vector<int> materials;
    int shapeCount = 0;
    int colourationCount = 0;
    int numberOfPieces = 0;
    MouldType mouldType{};
    engine::Vec2 dumpMoveOffset;
    std::vector<engine::Vec2> positionsInOven;
    std::vector<int> zorders;
    int unlockDay = 0;
    int costCoin = 0;
    int embryo_price = 0;
    std::string cakeIcon;
};
