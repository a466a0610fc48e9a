// Hands the view's pointer events and the window's keys to the current layer, and does what is the
// same in all layers.
#pragma once

#include <QKeyEvent>
#include <QObject>

#include "main/layers/location_layer.h"
#include "main/layers/object_layer.h"
#include "main/layers/terrain_layer.h"

namespace quorvane {

KeyStroke ReadKey(const QKeyEvent& event);

class Layers : public QObject {
  Q_OBJECT

 public:
  Layers(const LayerContext& context, TerrainPicker& terrainPicker, ObjectPicker& objectPicker,
         NumberBox& numPlayer, ToolWindows& windows);

  // Drops the tool, the chosen type and the selection.
  void ChangeTo(Layer layer);
  // To be called when the map has changed other than through the layer: by Undo, or for another
  // map.
  void Interrupt();
  // Answers whether the key is used up.
  bool KeyDown(const KeyStroke& key);

  // Each is null unless it is the current layer.
  TerrainLayer* Terrain();
  ObjectLayer* Objects();

 signals:
  void PointerMoved(const QString& positionText);
  void PopupRequested(QPoint screenPosition);
  // The left button no longer places or paints what was chosen: a picker shows no choice then.
  void ChoiceDropped();

 private:
  LayerTool& Current();
  void AbandonDrag();
  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  void ReportPosition(QPoint position);
  void ScrollTowards(QPoint viewPosition);
  Gesture Advanced(Gesture gesture, const PointerEvent& event) const;

  LayerContext context_;
  TerrainLayer terrain_;
  ObjectLayer objects_;
  LocationLayer locations_;
  LayerTool fogOfWar_;
  std::optional<Gesture> gesture_;
};

}  // namespace quorvane
