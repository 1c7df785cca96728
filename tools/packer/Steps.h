// The packer's steps, one for each kind of source. docs/assets.md describes the formats.
#pragma once

#include "packer/Plan.h"

namespace velk::packer {

// files/**: taken as they are, to the root of the pack.
void planCopies(Plan& plan);

// excel/*.json and server/*.json: checked, with their texts broken into lines as wrap.json asks.
void planTables(Plan& plan);

// art/**/*.svg: one PNG or JPEG for each picture.
void planSheets(Plan& plan);

// armatures/**/*.xml: an atlas, its property list and the bones and movements for each armature.
void planArmatures(Plan& plan);

// particles/**/*.xml: a property list and a picture for each emitter.
void planParticles(Plan& plan);

// sound/**/*.xml: a synthesised WAV or MP3 file for each sound.
void planSounds(Plan& plan);

// ui/*.json: each layout with its styles expanded. It comes last, as it checks its pictures against the plan.
void planLayouts(Plan& plan);

}  // namespace velk::packer
