// ExtensionMethods: stateless helpers that scene code calls on one object (or a list of objects)
// passed as the first argument: canvas-group visibility and alpha, interface placement, move,
// scale, rotation and value tweens, transform setters and getters, images and sprites, random
// orders and small conversions, children, activation, animation and effects. Nothing is kept
// between calls; the tweens belong to the tween module and the components to the objects.
//
// Lists are vectors of Refs, as scene fields hold them. Only `Active` skips absent entries; the
// other list helpers expect live objects (an absent one throws MissingReference, as a missing
// object ends the calling handler on the original platform). A helper that needs a component the
// object lacks throws MissingReference too, except where a missing piece is harmless by design:
//   - the canvas-group helpers of family 1 that show, hide or enable add the group when missing;
//     getAlpha reads 0 for an object without one (and adds none);
//   - PlayRewardParticle without an active "Reward Particle" object and getMousePosition without
//     an active "Main Camera" (or without a camera on it) do nothing.
// Lists written into (GenerateRandArray, CheckLevels, getObjectsFromGroup) get only as many
// entries as they hold; SetRange with equal original limits answers 0 instead of dividing by zero.
//
// Tweens: world space, no loop unless said; completion calls name a method on `ScriptRef`,
// called through the registry, with `paramInt` as an int argument where given.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/present/assets.h"
#include "engine/tween/tween.h"

namespace ExtensionMethods {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Sprite;
using engine::Vector2;
using engine::Vector3;
using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// ---- 1. canvas-group visibility and alpha ---------------------------------------------------

void VisibleObj(GameObject& obj, bool mode);
void VisibleObj(ObjectList& obj, bool mode);
void EnableDrag(GameObject& obj, bool mode);
void EnableDrag(ObjectList& obj, bool mode);
float getAlpha(GameObject& obj);
float getAlpha(ObjectList& obj);
void setAlpha(GameObject& obj, float alpha);
void setAlpha(ObjectList& obj, float alpha);
void SetRenderAlpha(GameObject& obj, float value);
void FadeTo(GameObject& obj, float startVal, float endVal, float time);
void FadeTo(ObjectList& obj, float startVal, float endVal, float time);

// ---- 2. interface placement ----------------------------------------------------------------

void HAdHideAndSetDefaultPos(GameObject& obj);
void HAdHideAndSetPos(GameObject& obj, Vector2 pos);
void SetPivot(GameObject& obj, GameObject& targetObj);

// ---- 3. move tweens ------------------------------------------------------------------------

void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType, float time);
void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType, float time,
                  GameObject& ScriptRef, const std::string& onComplete);
void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType, float time,
                  GameObject& ScriptRef, const std::string& onComplete, int paramInt);
void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time);
void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time,
            GameObject& ScriptRef, const std::string& onComplete);
void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time,
            GameObject& ScriptRef, const std::string& onComplete, int paramInt);
void moveTo(GameObject& obj, GameObject& startPosObj, Vector3 Position, float time);
void moveTo(GameObject& obj, GameObject& startPosObj, Vector3 Position, float time, GameObject& ScriptRef,
            const std::string& onComplete);
void moveTo(GameObject& obj, GameObject& startPosObj, float addX, float addY, float time);
void moveToLoop(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time);
void arrowhandAnim(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time);
void moveToEffectHome(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType,
                      float time, GameObject& ScriptRef, const std::string& onComplete, int paramInt);
void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time);
void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time,
                    GameObject& ScriptRef, const std::string& onComplete);
void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time,
                    GameObject& ScriptRef, const std::string& onComplete, int paramInt);
void resetObjPos(GameObject& obj, Vector3 Position);
void HideHand(GameObject& obj);

// ---- 4. scale tweens -----------------------------------------------------------------------

void popUp(GameObject& obj, float StartScale, float endScale, float time);
void popUp(GameObject& obj, float StartScale, float endScale, float time, GameObject& ScriptRef,
           const std::string& onComplete);
void popUp(GameObject& obj, float StartScale, float endScale, float time, GameObject& ScriptRef,
           const std::string& onComplete, int paramInt);
void scaleTo(GameObject& obj, float x, float y, float z, float time);
void scaleTo(GameObject& obj, float x, float y, float z, float time, GameObject& ScriptRef,
             const std::string& onComplete);
void scaleTo(GameObject& obj, float x, float y, float z, float time, GameObject& ScriptRef,
             const std::string& onComplete, int paramInt);
void scaleToLoop(GameObject& obj, float x, float y, float z, float time);
void DreamShow(GameObject& obj);
void DreamHide(GameObject& obj);

// ---- 5. rotation tweens --------------------------------------------------------------------
// The object takes the world rotation of `startRotation` at once and turns to the world Euler
// angles of `endRotation`; RotateToZ keeps the start object's x and y angles and turns about z
// to `endRotation` degrees. The tween module's default ease.

void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time);
void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time,
              GameObject& ScriptRef, const std::string& onComplete);
void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time,
              GameObject& ScriptRef, const std::string& onComplete, int paramInt);
void RotateToZ(GameObject& obj, GameObject& startRotation, float endRotation, float time);

// ---- 6. value tween ------------------------------------------------------------------------

void ValueUpdate(GameObject& obj, float fromValue, float toValue, float time, GameObject& ScriptRef,
                 const std::string& onUpdate);
void ValueUpdate(GameObject& obj, float fromValue, float toValue, float time, GameObject& ScriptRef,
                 const std::string& onUpdate, const std::string& onComplete);

// ---- 7. transform setters and getters ------------------------------------------------------

void SetPositionAndVisible(GameObject& obj, GameObject& targetObj, bool visible);
void SetPosition(GameObject& obj, Vector3 Pos);
void SetPosition(GameObject& obj, float posX, float posY, float posZ);
void SetPosition(GameObject& obj, GameObject& targetObj);
void SetLocalPosition(GameObject& obj, Vector3 Pos);
void SetLocalPosition(GameObject& obj, float posX, float posY, float posZ);
void SetLocalPosition(GameObject& obj, GameObject& targetObj);
Vector3 GetPosition(GameObject& obj);
Vector3 GetLocalPosition(GameObject& obj);
void ObjectOffset(GameObject& obj, float x, float y);
void SetScale(GameObject& obj, float scaleValue);
void SetScale(GameObject& obj, float scaleValueX, float scaleValueY, float scaleValueZ);
void SetScale(GameObject& obj, GameObject& targetObj);
Vector3 GetScale(GameObject& obj);
Vector3 GetScale(ObjectList& obj);
void SetRotation(GameObject& obj, float rotValueX, float rotValueY, float rotValueZ);
void SetRotation(GameObject& obj, GameObject& targetObj);
// The pointer's screen position through the camera of "Main Camera", at depth 100.
void getMousePosition(GameObject& obj);
float getDistance(GameObject& obj, GameObject& targetObj);
bool CheckHit(GameObject& obj, GameObject& targetObj, float maxX, float maxY);

// ---- 8. images and sprites -----------------------------------------------------------------

GameObject& SetSprite(GameObject& obj, const Sprite& spr, float ratio, bool visible);
ObjectList& SetSprite(ObjectList& obj, const Sprite& spr, float ratio, bool visible);
GameObject& ChangSprite(GameObject& obj, const Sprite& spr);
Sprite GetSprite(GameObject& obj);
void SetColor(GameObject& obj, Color targetColor);
Color GetColor(GameObject& obj);
void FillValue(GameObject& obj, float fillValue);
void SetFill(GameObject& obj, float fillValue);
float GetFill(GameObject& obj);

// ---- 9. random orders, flags and numbers ---------------------------------------------------

std::vector<int>& GenerateRandArray(std::vector<int>& ary, int maxN);
std::vector<int>& ShuffleArray(std::vector<int>& ary);
void BoolControl(std::vector<bool>& flags, bool mode);
void CheckLevels(std::vector<bool>& flags, const std::string& str);
bool NameCheck(GameObject& obj);
float SetRange(GameObject& obj, float Value, float orgStartLimit, float orgEndLimit);
float SetRange(GameObject& obj, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
               float newEndLimit);

// ---- 10. children, activation, animation and effects ---------------------------------------

void Play(GameObject& obj, const std::string& StateName, bool Visible);
void EnableAnimation(GameObject& obj, bool mode);
void EnableAnimation(ObjectList& obj, bool mode);
void Active(ObjectList& obj, bool mode);
void getObjectsFromGroup(ObjectList& obj, GameObject& objGroup);
void getObjectsFromGroup(GameObject& obj, ObjectList& objArr);
int Length(GameObject& obj);
void PlayRewardParticle(GameObject& obj);

}  // namespace ExtensionMethods
